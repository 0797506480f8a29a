/*
 * Copies the main menu's whole state, texts included, from another message of this type.
 */
#include "Data/Messages/SI_MainMenuUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_MainMenuUIInfo::SI_MainMenuUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

// A failed cast returns before the first assignment, so the fields never mix two messages. Each
// field is copied by hand: one added to the class must be added here too, or it keeps its old
// value.
void SI_MainMenuUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_MainMenuUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    offerStarCube = message->offerStarCube;
    storeUrl = message->storeUrl;
    starCube = message->starCube;
    magicCubeUrl = message->magicCubeUrl;
    heartsFull = message->heartsFull;
    heartCount = message->heartCount;
    refillText = message->refillText;
    campaignUnlocked = message->campaignUnlocked;
    survivalUnlocked = message->survivalUnlocked;
    campaignComplete = message->campaignComplete;
    survivalComplete = message->survivalComplete;
    newDay = message->newDay;
}

} // namespace qv
