/*
 * Copies the picked character's name; null or a message of another type leaves the current name in
 * place.
 */
#include "Data/SI_CharacterSelect.h"

namespace qv {

SI_CharacterSelect::SI_CharacterSelect(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CharacterSelect::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_CharacterSelect*>(other);
    if (message == nullptr) {
        return;
    }
    name = message->name;
}

} // namespace qv
