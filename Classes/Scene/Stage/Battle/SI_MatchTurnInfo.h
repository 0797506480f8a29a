#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class Entity;

// The match control starts a turn: each bar takes out the block it plays and writes it here (the
// player's bar into `myBlock`, the opponent's into `otherBlock`); the round control writes the
// round. Sent to every process.
class SI_MatchTurnInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40010;

    explicit SI_MatchTurnInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // The blocks taken out of the bars; null for an empty bar. The bars have handed them back to
    // the battle control's pool, which keeps them alive until they are lent again.
    Entity* myBlock = nullptr;
    Entity* otherBlock = nullptr;
    int round = -1;
    bool lastRound = false;
};

} // namespace qv
