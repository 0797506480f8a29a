#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// The main menu's question to the player record: money, hearts, the store pages, what is unlocked
// and done, and whether the star cube is offered or a daily reward is due.
class SI_MainMenuUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x20000;

    explicit SI_MainMenuUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    bool offerStarCube = false;  // not taken yet, and this is a fifth visit
    std::string storeUrl;
    int starCube = 0;
    std::string magicCubeUrl;
    bool heartsFull = false;
    int heartCount = 0;
    std::string refillText;  // left empty: the money broadcast that follows brings it
    bool campaignUnlocked = false;
    bool survivalUnlocked = false;
    bool campaignComplete = false;
    bool survivalComplete = false;
    bool newDay = false;  // a daily reward is due
};

} // namespace qv
