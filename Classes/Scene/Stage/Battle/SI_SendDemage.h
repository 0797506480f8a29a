#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class AvataEntity;

// A character control reports a hit, a heal or a bleed to the match control, which applies
// `demage` to the hit points of the side whose avatar is `avata`.
class SI_SendDemage : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40015;

    explicit SI_SendDemage(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    AvataEntity* avata = nullptr;        // the side that is hit (or healed); borrowed
    AvataEntity* otherAvata = nullptr;   // the side that acted, none for a heal; borrowed
    float demage = 0.0f;                 // negative heals
    int actionCode = 0;                  // the attacker's action code
    int blockType = 0;                   // the attacker's block type
};

} // namespace qv
