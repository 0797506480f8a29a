/*
 * Carries a show-or-remove request for one screen to the UI manager, which is picked out by its
 * command kind and reached through the command pool, so callers need no pointer to it.
 */
#include "Scene/SI_GameUIInfo.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"

namespace qv {

SI_GameUIInfo::SI_GameUIInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = kUIManagerKind;
}

void SI_GameUIInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    // When the cast yields nothing, both fields keep their values.
    if (auto* message = messageAs<SI_GameUIInfo>(other)) {
        screenID = message->screenID;
        show = message->show;
    }
}

bool SI_GameUIInfo::requestUI(int screenID, bool show, int owner)
{
    auto* message = new SI_GameUIInfo(owner);
    message->screenID = screenID;
    message->show = show ? 1 : 0;
    return GameCommandPool::sendSubjectInfo(message);
}

} // namespace qv
