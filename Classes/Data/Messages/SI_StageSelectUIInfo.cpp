/*
 * Copies the campaign map's state, duplicating each map record, from another message of this type.
 */
#include "Data/Messages/SI_StageSelectUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_StageSelectUIInfo::SI_StageSelectUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_StageSelectUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_StageSelectUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    currentMapIndex = message->currentMapIndex;
    // Emptied first so no old map remains; the source must be a different message, or its own maps
    // would be lost.
    maps.allDeleteData();
    for (const auto& [index, map] : message->maps) {
        maps.insertData(index, new MapDataInfo(*map));
    }
}

} // namespace qv
