/*
 * Copies a gauge's block kind with its maximum, so the answer stays paired with the kind asked
 * for.
 */
#include "Data/Messages/SI_SlotGuageInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SlotGuageInfo::SI_SlotGuageInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_SlotGuageInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_SlotGuageInfo>(other);
    if (message == nullptr) {
        return;
    }
    blockKind = message->blockKind;
    maximum = message->maximum;
}

} // namespace qv
