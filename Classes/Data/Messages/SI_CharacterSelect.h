#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// The character the player picked for the coming battles.
class SI_CharacterSelect : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x30002;

    explicit SI_CharacterSelect(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    std::string name;
};

} // namespace qv
