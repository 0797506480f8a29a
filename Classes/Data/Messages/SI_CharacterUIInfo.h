#pragma once

#include "Data/Records/AvataDataInfo.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Kernel/VectorWrap.h"

namespace qv {

class AvataDataInfo;

// The character-select screen's question: the characters (from the character table) and the
// player's money (from the player record).
class SI_CharacterUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x30000;

    explicit SI_CharacterUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    const VectorWrap<AvataDataInfo>* characters = nullptr;  // the character table's list, not owned
    int cubes = 0;
    int gold = 0;
};

} // namespace qv
