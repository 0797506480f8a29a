#pragma once

#include "Data/Messages/SI_InternalData.h"

#include <optional>

namespace qv {

// The player's sound switches and the hint switch, kept together. With the write flag the sound
// table takes them (and saves them); without it the table fills them in. A writer that leaves the
// hint switch unset leaves the player's choice as it is.
class SI_SoundInfo : public SI_InternalData {
public:
    static constexpr int kKind = 0x2000002;

    explicit SI_SoundInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    bool musicOn = false;
    bool effectsOn = false;
    std::optional<bool> hintsOn;
};

} // namespace qv
