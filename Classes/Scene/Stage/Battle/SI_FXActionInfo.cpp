/*
 * Builds the message already addressed to the FX collision control; cloning shares the behavior
 * through its RefPtr and copies the avatar as a plain pointer.
 */
#include "Scene/Stage/Battle/SI_FXActionInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_FXActionInfo::SI_FXActionInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = kFXCollusionKind;
}

void SI_FXActionInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_FXActionInfo>(other)) {
        avata = message->avata;
        behavior = message->behavior;
    }
}

} // namespace qv
