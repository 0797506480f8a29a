/*
 * Copies the picked castle's index from another message of this type.
 */
#include "Data/Messages/SI_StageSelect.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_StageSelect::SI_StageSelect(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_StageSelect::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_StageSelect>(other);
    // A mismatch keeps the current pick, -1 if none was made.
    if (message == nullptr) {
        return;
    }
    mapIndex = message->mapIndex;
}

} // namespace qv
