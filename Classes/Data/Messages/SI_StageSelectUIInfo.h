#pragma once

#include "Data/Records/MapDataInfo.h"
#include "Kernel/MapWrap.h"
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The campaign map's question: money, the furthest map reached and every map.
class SI_StageSelectUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x50000;

    explicit SI_StageSelectUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    int currentMapIndex = 0;
    MapWrap<int, MapDataInfo> maps;  // a copy owned by the message
};

} // namespace qv
