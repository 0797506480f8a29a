/*
 * Builds music requests and posts them to the data pool, addressed to the sound table. The short
 * form looks up the game's pool and hands over to the long one.
 */
#include "Data/SI_SoundBGM.h"

#include "Data/InternalDataPool.h"

namespace qv {

SI_SoundBGM::SI_SoundBGM(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_SoundBGM::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_SoundBGM*>(other);
    if (message == nullptr) {
        return;
    }
    play = message->play;
    trackIndex = message->trackIndex;
}

void SI_SoundBGM::playSound(int index, float time, bool play)
{
    // With no pool the request is silently dropped.
    if (InternalDataPool* pool = InternalDataPool::getPointer()) {
        playSound(*pool, index, time, play);
    }
}

void SI_SoundBGM::playSound(InternalDataPool& pool, int index, float time, bool play)
{
    auto* message = new SI_SoundBGM(pool.getRegisterID());
    message->trackIndex = index;
    message->play = play;
    message->delayTime = time;
    message->addObserveID(eInternalData_SoundInfo);
    // A refused message still belongs to this function and must be deleted here; an accepted one
    // must not.
    if (!pool.addSubjectInfo(message)) {
        delete message;
    }
}

} // namespace qv
