/*
 * Clones the character-select question.
 */
#include "Data/Messages/SI_CharacterUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CharacterUIInfo::SI_CharacterUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CharacterUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CharacterUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    // Just the pointer is copied, so every clone reads the character table's live list and must
    // not outlive it.
    characters = message->characters;
    cubes = message->cubes;
    gold = message->gold;
}

} // namespace qv
