#pragma once

#include "Data/Messages/SI_SoundRequest.h"

namespace qv {

// A request for a sound effect of the sound table's effect list, played once.
class SI_SoundEffect : public SI_SoundRequest {
public:
    static constexpr int kKind = 0x2000004;

    explicit SI_SoundEffect(int ownerRegisterID) : SI_SoundRequest(kKind, ownerRegisterID) {}

    // Posts the request to the game's data pool (or to `pool`), delivered after `time` seconds.
    static void playSound(int index, float time, bool play) { post(nullptr, &make, index, time, play); }
    static void playSound(InternalDataPool& pool, int index, float time, bool play)
    {
        post(&pool, &make, index, time, play);
    }

private:
    static SI_SoundRequest* make(int ownerRegisterID) { return new SI_SoundEffect(ownerRegisterID); }
};

} // namespace qv
