#pragma once

#include "Data/Messages/SI_InternalData.h"

namespace qv {

// Taking an item off: it becomes free again.
class SI_ItemUnEquipInfo : public SI_InternalData {
public:
    static constexpr int kKind = 0x200000b;

    explicit SI_ItemUnEquipInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int invenIndex = -1;
    int character = -1;  // not read by the table
};

} // namespace qv
