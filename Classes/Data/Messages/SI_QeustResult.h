#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <array>

namespace qv {

class QuestSource;

// The quest popup after a battle. Without the write flag it fetches three new quests to replace the
// done ones; with it, it hands back the new quests for the slots whose quest is done.
class SI_QeustResult : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x4000a;

    explicit SI_QeustResult(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    std::array<QuestSource*, 3> quests{};  // by slot; none for a slot that stays; owned by the quest table
};

} // namespace qv
