/*
 * Ties a message to its kind and to the register that owns it.
 */
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

SubjectInfoRegistry::SubjectInfoRegistry(int kind, int ownerRegisterID)
    : SubjectInfo(kind), RegisterPerform(ownerRegisterID)
{
}

void SubjectInfoRegistry::processMsg()
{
    handled = true;
}

} // namespace qv
