/*
 * Copies a gauge's block kind and its maximum together, so the number is never parted from the
 * kind it belongs to.
 */
#include "Data/SI_SlotGuageInfo.h"

namespace qv {

SI_SlotGuageInfo::SI_SlotGuageInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_SlotGuageInfo::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_SlotGuageInfo*>(other);
    if (message == nullptr) {
        return;
    }
    blockKind = message->blockKind;
    maximum = message->maximum;
}

} // namespace qv
