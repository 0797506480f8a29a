#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class Entity;

// The match control asks both bars for the block each will play next, without taking it out:
// the player's bar writes its front block into `myBlock`, the opponent's into `otherBlock`.
// Sent to every process.
class SI_ShowBlock : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x4000E;

    explicit SI_ShowBlock(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    Entity* myBlock = nullptr;      // borrowed from the player's bar; null when it is empty
    Entity* otherBlock = nullptr;   // borrowed from the opponent's bar; null when it is empty
};

} // namespace qv
