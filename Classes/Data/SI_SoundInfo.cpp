/*
 * Copies the sound settings from another message of the same type; any other type, or null, leaves
 * this one unchanged.
 */
#include "Data/SI_SoundInfo.h"

namespace qv {

SI_SoundInfo::SI_SoundInfo(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_SoundInfo::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_SoundInfo*>(other);
    if (message == nullptr) {
        return;
    }
    musicOn = message->musicOn;
    effectsOn = message->effectsOn;
    hintsOn = message->hintsOn;
}

} // namespace qv
