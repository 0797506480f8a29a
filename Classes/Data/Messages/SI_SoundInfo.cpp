/*
 * Copies the three switches from another message of this type.
 */
#include "Data/Messages/SI_SoundInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SoundInfo::SI_SoundInfo(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_SoundInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_SoundInfo>(other);
    if (message == nullptr) {
        return;
    }
    musicOn = message->musicOn;
    effectsOn = message->effectsOn;
    // An unset hint switch is copied as unset, replacing a choice held here, so "leave as is"
    // survives the copy.
    hintsOn = message->hintsOn;
}

} // namespace qv
