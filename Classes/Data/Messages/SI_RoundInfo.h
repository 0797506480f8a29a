#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

struct RoundDataInfo;

// The round control's question: the fight count, the mode and its round settings.
class SI_RoundInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40004;

    explicit SI_RoundInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int battleCount = 0;
    int mode = 0;
    RoundDataInfo* roundData = nullptr;  // not owned
};

} // namespace qv
