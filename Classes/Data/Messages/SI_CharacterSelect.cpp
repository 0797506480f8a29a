/*
 * Clones the player's pick; the name is a string of its own, so the copy does not depend on the
 * source's lifetime.
 */
#include "Data/Messages/SI_CharacterSelect.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CharacterSelect::SI_CharacterSelect(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CharacterSelect::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CharacterSelect>(other);
    if (message == nullptr) {
        return;
    }
    name = message->name;
}

} // namespace qv
