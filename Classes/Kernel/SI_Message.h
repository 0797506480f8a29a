#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// A general notification whose meaning is its code, for any pool.
class SI_Message : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 19;

    explicit SI_Message(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int code = -1;
};

} // namespace qv
