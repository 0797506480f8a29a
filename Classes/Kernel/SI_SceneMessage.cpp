/*
 * Carries a code and the scene type it is meant for; cloning copies both and nothing else.
 */
#include "Kernel/SI_SceneMessage.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SceneMessage::SI_SceneMessage(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_SceneMessage::fromClone(SubjectInfo* other)
{
    if (auto* message = messageAs<SI_SceneMessage>(other)) {
        code = message->code;
        sceneType = message->sceneType;
    }
}

} // namespace qv
