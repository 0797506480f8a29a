/*
 * Carries a code with its scene type; cloning copies both, or neither from another message type.
 */
#include "Kernel/SI_SceneMessage.h"

namespace qv {

SI_SceneMessage::SI_SceneMessage(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_SceneMessage::fromClone(SubjectInfo* other)
{
    if (auto* message = dynamic_cast<SI_SceneMessage*>(other)) {
        code = message->code;
        sceneType = message->sceneType;
    }
}

} // namespace qv
