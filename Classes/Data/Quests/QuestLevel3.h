#pragma once

#include "Kernel/VectorWrap.h"

#include <string>

namespace qv {

class XMLColum;

// The third part of a quest, its objective, with the label (info wording) it is shown under.
// One subclass per kind of objective adds its target. Owned by the quest table's list.
class QuestLevel3 {
public:
    // Kinds of objective (eQuestObserveType).
    static constexpr int TYPE_ATTACK_TYPE = 15;
    static constexpr int TYPE_ATTACK_COUNT = 16;
    static constexpr int TYPE_NONE_DEMAGE = 17;
    static constexpr int TYPE_ROUND_COUNT = 18;
    static constexpr int TYPE_TYPE_SUCCESS = 19;
    static constexpr int TYPE_LEVEL_UP = 20;
    static constexpr int NO_LEVEL = -1;

    // Reads `objective` with its label from `info` (the sublevel child that goes with it).
    QuestLevel3(int type, const XMLColum& objective, const XMLColum& info, int index);
    virtual ~QuestLevel3() = default;

    // Appends the objectives of one level3 element of questinfo.sm, numbering them from
    // `nextIndex` on (advanced past them); an unknown observetype is logged and skipped.
    static void readObjectives(const XMLColum& level3, int& nextIndex, VectorWrap<QuestLevel3>& into);

    // The count the quest's progress runs down from (hits, actions, level-ups); 0 for objectives
    // that are done at once.
    virtual int getTarget() const { return 0; }

    const int type;
    int value = 1;
    std::string wording;
    int infoValue = 1;
    std::string infoWording;
    int index = 0;             // position in the list
    bool accumulate = false;
    int level = NO_LEVEL;      // the character level from which the quest is offered and counts
};

// Land a number of hits.
class AttackCountQuest : public QuestLevel3 {
public:
    AttackCountQuest(const XMLColum& objective, const XMLColum& info, int index);
    int getTarget() const override { return attackCount; }

    int attackCount = 0;
};

// Win with a finishing action of one type.
class AttackTypeQuest : public QuestLevel3 {
public:
    static constexpr int PHYSIC = 1;
    static constexpr int MAGIC = 2;
    static constexpr int SKILL = 3;

    AttackTypeQuest(const XMLColum& objective, const XMLColum& info, int index);

    int attackType = 0;
};

// Win without taking damage.
class NoneDemageTypeQuest : public QuestLevel3 {
public:
    NoneDemageTypeQuest(const XMLColum& objective, const XMLColum& info, int index);
};

// Win within a number of rounds.
class RoundCountTypeQuest : public QuestLevel3 {
public:
    RoundCountTypeQuest(const XMLColum& objective, const XMLColum& info, int index);

    int round = 0;
};

// Succeed with actions of one type a number of times.
class TypeSuccessQuest : public QuestLevel3 {
public:
    static constexpr int PHYSIC = 1;
    static constexpr int MAGIC = 2;
    static constexpr int SKILL = 3;
    static constexpr int DEFENCE = 4;

    // The action type comes from the label (attribute typesucess of `info`).
    TypeSuccessQuest(const XMLColum& objective, const XMLColum& info, int index);
    int getTarget() const override { return successCount; }

    int actionType = 0;
    int successCount = 0;
};

// Level characters up a number of times.
class LevelUpQuest : public QuestLevel3 {
public:
    LevelUpQuest(const XMLColum& objective, const XMLColum& info, int index);
    int getTarget() const override { return successCount; }

    int successCount = 0;
};

} // namespace qv
