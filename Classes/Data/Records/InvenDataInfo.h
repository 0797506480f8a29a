#pragma once

#include "Data/Records/ItemDataInfo.h"

namespace qv {

// One item the player owns: a copy of its catalogue record, its place in the inventory and the
// character wearing it. Owned by the item table's inventory.
class InvenDataInfo {
public:
    static constexpr int FREE = -1;  // equipped by nobody

    InvenDataInfo() = default;
    InvenDataInfo(const ItemDataInfo& item, int invenIndex, int equippedBy)
        : item(item), invenIndex(invenIndex), equippedBy(equippedBy)
    {
    }
    virtual ~InvenDataInfo() = default;
    InvenDataInfo(const InvenDataInfo&) = default;
    InvenDataInfo& operator=(const InvenDataInfo&) = default;

    bool isFree() const { return equippedBy == FREE; }

    ItemDataInfo item;
    int invenIndex = 0;
    int equippedBy = FREE;  // character number, saved as attribute reversion
};

} // namespace qv
