#pragma once

#include "Kernel/MapWrap.h"

#include <string>

namespace qv {

// One block kind of slotinfo.sm: its pictures on the board and in the battle bar, and the flash
// shown when a block of the kind is removed. Owned by the slot table, and deep-copied into the
// board's messages.
class SlotData {
public:
    virtual ~SlotData() = default;

    std::string name;           // the element name of the record
    int slotType = 0;           // the block kind: 1 attack, 2 magic, 3 guard, 4 skill
    std::string tableSlot;      // board picture (attribute tableslot)
    std::string barSlot;        // battle-bar picture (attribute barslot)
    std::string effect;         // removal flash picture

    // Whether `picture` is one of the kind's four names (element name or a picture).
    bool isNameOf(const std::string& picture) const
    {
        return !picture.empty() && (picture == name || picture == tableSlot || picture == barSlot || picture == effect);
    }

    // The kind among `kinds` that `picture` names; 0 when it names none. A block's kind is never
    // stored with the block: it is found from its picture this way.
    static int slotTypeOfName(const MapWrap<int, SlotData>& kinds, const std::string& picture)
    {
        for (const auto& [kind, data] : kinds) {
            if (data->isNameOf(picture)) {
                return data->slotType;
            }
        }
        return 0;
    }
};

} // namespace qv
