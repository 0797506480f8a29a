/*
 * Ends the application from a message, after the base class's own processing has run.
 */
#include "Scene/SI_GfxExit.h"

#include "Scene/Project.h"

namespace qv {

SI_GfxExit::SI_GfxExit(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_GfxExit::processMsg()
{
    SubjectInfoRegistry::processMsg();
    exitGfx();
}

} // namespace qv
