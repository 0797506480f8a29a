#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// Levelling a character up for gold. The character table charges the price of the character's level
// through the player record and answers with the outcome.
class SI_LevelUpInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x50004;

    explicit SI_LevelUpInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int characterIndex = -1;
    std::string characterName;
    int price = -1;  // gold; recomputed by the table
    int goldAfter = -1;  // filled
    bool success = false;  // filled
};

} // namespace qv
