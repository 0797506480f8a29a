#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The castle the player picked on the campaign map.
class SI_StageSelect : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x50001;

    explicit SI_StageSelect(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int mapIndex = -1;
};

} // namespace qv
