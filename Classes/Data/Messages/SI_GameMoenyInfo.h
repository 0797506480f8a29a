#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// The player's money and hearts, broadcast by the player record to the command processes and the
// scenes whenever they change (and every second while a heart refills). Asked of the player record
// without the write flag, it brings back the money.
class SI_GameMoenyInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x2000005;

    explicit SI_GameMoenyInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cube = 0;
    int gold = 0;
    int heartCount = 0;
    bool heartsFull = false;
    std::string refillText;  // "mm:ss" until the next heart; empty when the hearts are full
};

} // namespace qv
