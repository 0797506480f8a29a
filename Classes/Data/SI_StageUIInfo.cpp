/*
 * Copies one versus-screen message into another, doing nothing when the source is null or of a
 * different type.
 */
#include "Data/SI_StageUIInfo.h"

namespace qv {

SI_StageUIInfo::SI_StageUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_StageUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_StageUIInfo*>(other);
    if (message == nullptr) {
        return;
    }
    // Both messages then point at the same character records.
    myCharacter = message->myCharacter;
    opponent = message->opponent;
    opponentName = message->opponentName;
    opponentIndex = message->opponentIndex;
    stageNumber = message->stageNumber;
    mode = message->mode;
}

} // namespace qv
