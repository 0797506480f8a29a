#pragma once

#include "Data/Messages/SI_InternalData.h"

namespace qv {

class InternalDataPool;

// A request to the sound table to play or stop one sound of its lists: the base of the music and
// the effect requests, which differ in their kind and in the list the index is of.
class SI_SoundRequest : public SI_InternalData {
public:
    SI_SoundRequest(int kind, int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    bool play = true;
    int index = -1;  // a position in the request's list; -1 is none

protected:
    using Maker = SI_SoundRequest* (*)(int ownerRegisterID);
    // Makes a request and posts it with these values to the sound table of `pool` (null: the game's
    // data pool), delivered after `time` seconds.
    static void post(InternalDataPool* pool, Maker make, int index, float time, bool play);
};

} // namespace qv
