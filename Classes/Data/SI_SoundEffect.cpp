/*
 * Builds sound effect requests and posts them to the data pool, where the sound observer picks
 * them up. Delay and target are set before posting.
 */
#include "Data/SI_SoundEffect.h"

#include "Data/InternalDataPool.h"

namespace qv {

SI_SoundEffect::SI_SoundEffect(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_SoundEffect::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_SoundEffect*>(other);
    if (message == nullptr) {
        return;
    }
    play = message->play;
    effectIndex = message->effectIndex;
}

void SI_SoundEffect::playSound(int index, float time, bool play)
{
    // Without a game pool there is nobody to ask, so the call does nothing.
    if (InternalDataPool* pool = InternalDataPool::getPointer()) {
        playSound(*pool, index, time, play);
    }
}

void SI_SoundEffect::playSound(InternalDataPool& pool, int index, float time, bool play)
{
    auto* message = new SI_SoundEffect(pool.getRegisterID());
    message->effectIndex = index;
    message->play = play;
    message->delayTime = time;
    message->addObserveID(eInternalData_SoundInfo);
    // False means the pool did not take the message, so it is freed here to avoid a leak.
    if (!pool.addSubjectInfo(message)) {
        delete message;
    }
}

} // namespace qv
