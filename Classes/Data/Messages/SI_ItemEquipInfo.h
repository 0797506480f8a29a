#pragma once

#include "Data/Messages/SI_InternalData.h"

namespace qv {

// Putting an item on a character, which takes off the item it replaces.
class SI_ItemEquipInfo : public SI_InternalData {
public:
    static constexpr int kKind = 0x200000a;

    explicit SI_ItemEquipInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int invenIndex = -1;
    int replacedInvenIndex = -1;
    int character = -1;
};

} // namespace qv
