/*
 * Clones the part the battle questions share; derived messages call it before copying their own
 * fields. The character records are shared, the opponent's name is duplicated.
 */
#include "Data/Messages/SI_BattleCharacterInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

void SI_BattleCharacterInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_BattleCharacterInfo>(other);
    if (message == nullptr) {
        return;
    }
    myCharacter = message->myCharacter;
    opponent = message->opponent;
    opponentName = message->opponentName;
    opponentIndex = message->opponentIndex;
}

} // namespace qv
