#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// A text for a multi-line label, by target. Nothing in the game sends it and delivering it does
// nothing; a newer message for the same target replaces one still queued.
class SI_MultiLineLabel : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 18;

    explicit SI_MultiLineLabel(int ownerRegisterID);

    void fromClone(SubjectInfo* other) override;
    // Refuses to stay queued beside a newer message for the same target.
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    int target = 0;
    std::string text;
    int value = 0;
};

} // namespace qv
