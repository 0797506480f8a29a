#pragma once

#include "Data/SI_InternalData.h"

namespace qv {

class InternalDataPool;

// A request to the sound table for a sound effect (an index of the effect list) to play once.
class SI_SoundEffect : public SI_InternalData {
public:
    static constexpr int kKind = 0x2000004;

    explicit SI_SoundEffect(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Posts the request to the game's data pool, delivered after `time` seconds.
    static void playSound(int index, float time, bool play);
    static void playSound(InternalDataPool& pool, int index, float time, bool play);

    bool play = true;
    int effectIndex = -1;
};

} // namespace qv
