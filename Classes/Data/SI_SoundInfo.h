#pragma once

#include "Data/SI_InternalData.h"

namespace qv {

// The player's two sound switches. With the write flag the sound table takes them (and saves
// them); without it the table fills them in.
class SI_SoundInfo : public SI_InternalData {
public:
    static constexpr int kKind = 0x2000002;

    explicit SI_SoundInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    bool musicOn = false;
    bool effectsOn = false;
};

} // namespace qv
