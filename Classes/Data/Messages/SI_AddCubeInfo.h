#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// Cubes for the player record to add (a store purchase); a negative amount is a spend (revival,
// attack plus, retry), made only when the cubes suffice. The record answers with the outcome and
// the new balance; the sender acts only on success.
class SI_AddCubeInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x2000008;

    explicit SI_AddCubeInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cube = 0;
    bool success = false;  // set by the player record
    int cubeAfter = 0;     // the balance after the change, set by the player record
};

} // namespace qv
