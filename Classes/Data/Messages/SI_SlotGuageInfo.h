#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// A gauge's question: how many blocks of its kind fill it for the selected character.
class SI_SlotGuageInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40005;

    explicit SI_SlotGuageInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int blockKind = 0;  // 1 physical, 2 magic, 3 defence, 4 skill
    int maximum = 0;  // filled
};

} // namespace qv
