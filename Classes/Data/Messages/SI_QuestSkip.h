#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <array>

namespace qv {

class QuestSource;

// Skipping a quest for cubes. The quest table charges its skip price through the player record,
// draws a new quest for the slot and answers with the three quests.
class SI_QuestSkip : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x4000b;

    explicit SI_QuestSkip(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    std::array<QuestSource*, 3> quests{};  // filled; not owned
    int newCubeCount = -1;  // the cubes after the skip (filled)
    QuestSource* skipQuest = nullptr;  // the quest to replace
    bool success = false;  // filled
};

} // namespace qv
