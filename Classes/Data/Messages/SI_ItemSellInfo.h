#pragma once

#include "Data/Messages/SI_InternalData.h"

namespace qv {

// Selling an inventory item: the item table removes it and credits its price through the player
// record.
class SI_ItemSellInfo : public SI_InternalData {
public:
    static constexpr int kKind = 0x2000009;

    explicit SI_ItemSellInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int invenIndex = -1;
    int price = -1;  // filled
    int goldAfter = -1;  // filled
    int cubeAfter = -1;  // filled
};

} // namespace qv
