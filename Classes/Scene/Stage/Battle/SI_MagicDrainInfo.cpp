/*
 * Takes its address from the caller instead of fixing one, since both bars receive this message:
 * kOtherBarKind to drain, kMyBarKind to add.
 */
#include "Scene/Stage/Battle/SI_MagicDrainInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_MagicDrainInfo::SI_MagicDrainInfo(int ownerRegisterID, int barKind) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = barKind;
}

void SI_MagicDrainInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_MagicDrainInfo>(other)) {
        push = message->push;
    }
}

} // namespace qv
