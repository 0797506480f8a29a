#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class AvataDataInfoCopy;

// The cheat-block control asks, before it picks the block it buys for the player, what the
// fight looks like: the match control fills in both characters' data, each bar its next block
// kind, and a Magician control whether its confusion still holds into the next turn.
class SI_CheatBlockCheck : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x4004C;

    explicit SI_CheatBlockCheck(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    const AvataDataInfoCopy* myData = nullptr;      // borrowed from the match control
    const AvataDataInfoCopy* otherData = nullptr;
    int myNextBlock = 0;                            // 0 when the bar is empty
    int otherNextBlock = 0;
    bool otherConfused = false;   // the player's Magician keeps the opponent confused
    bool myConfused = false;      // the opponent's Magician keeps the player confused
};

} // namespace qv
