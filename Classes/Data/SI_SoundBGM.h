#pragma once

#include "Data/SI_InternalData.h"

namespace qv {

class InternalDataPool;

// A request to the sound table for a music track (an index of the music list): play it in a
// loop, or stop the music.
class SI_SoundBGM : public SI_InternalData {
public:
    static constexpr int kKind = 0x2000003;

    explicit SI_SoundBGM(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Posts the request to the game's data pool, delivered after `time` seconds.
    static void playSound(int index, float time, bool play);
    static void playSound(InternalDataPool& pool, int index, float time, bool play);

    bool play = true;
    int trackIndex = -1;
};

} // namespace qv
