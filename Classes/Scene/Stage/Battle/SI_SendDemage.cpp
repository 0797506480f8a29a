/*
 * Addresses the report to the match control through the kind constant that CP_CharacterControl
 * declares. Cloning keeps the sign of the amount, so a heal stays negative, and takes no ownership
 * of either avatar.
 */
#include "Scene/Stage/Battle/SI_SendDemage.h"

#include "Kernel/MessageCast.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"

namespace qv {

SI_SendDemage::SI_SendDemage(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_CharacterControl::kMatchControlKind;
}

void SI_SendDemage::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SendDemage>(other)) {
        avata = message->avata;
        otherAvata = message->otherAvata;
        demage = message->demage;
        actionCode = message->actionCode;
        blockType = message->blockType;
    }
}

} // namespace qv
