#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// Unlocking a character for gold. The character table charges the character's price through the
// player record and answers with the outcome; the screen acts only on success.
class SI_CharacterBuyInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x30001;

    explicit SI_CharacterBuyInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    std::string name;  // the character to unlock
    int goldAfter = -1;  // the gold after the purchase (filled)
    int price = -1;  // what was charged (filled)
    bool success = false;  // filled
};

} // namespace qv
