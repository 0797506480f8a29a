/*
 * Turns the level3 elements of the quest data into objective records. `readObjectives` picks the
 * record class by observetype and hands over to one of two templates, which pair objectives with
 * labels in different ways: one label shared by the whole list, or one record for each objective
 * and label together. The running `nextIndex` is shared across calls, so the numbers continue from
 * one level3 element to the next. Saved quests store that number, so the reading order decides
 * which objective a save refers to.
 */
#include "Data/Quests/QuestLevel3.h"

#include "Data/Pool/DataLog.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLColum.h"


namespace qv {

namespace {

// An unknown or missing word gives 0, which matches none of the type constants.
int attackTypeOf(const std::string& word)
{
    if (word == "physic") {
        return AttackTypeQuest::PHYSIC;
    }
    if (word == "magic") {
        return AttackTypeQuest::MAGIC;
    }
    if (word == "skill") {
        return AttackTypeQuest::SKILL;
    }
    return 0;
}

// Borrowing `attackTypeOf` works because PHYSIC, MAGIC and SKILL have the same numbers (1, 2, 3)
// in both classes; changing them in one class alone would mix up the types here.
int successTypeOf(const std::string& word)
{
    if (word == "defence") {
        return TypeSuccessQuest::DEFENCE;
    }
    return attackTypeOf(word);
}

// Objectives are the children other than the sublevel.
bool isObjective(const XMLColum& child)
{
    return child.getKind() == XMLColum::KIND_ELEMENT && child.getName() != "sublevel";
}

// Makes one record per objective, all sharing the label in the sublevel's `info` child. Without
// that label the whole list is skipped and `nextIndex` stays put, so later objectives get lower
// numbers.
template <typename Objective>
void readOneLabelEach(const XMLColum& level3, int& nextIndex, VectorWrap<QuestLevel3>& into)
{
    const XMLColum* sublevel = level3.getColum("sublevel");
    const XMLColum* info = sublevel != nullptr ? sublevel->getColum("info") : nullptr;
    if (info == nullptr) {
        logDataError("a quest objective list of kind %s has no label", readAttributeString(level3, "observetype").c_str());
        return;
    }
    for (const XMLColum* objective : level3) {
        if (isObjective(*objective)) {
            into.insertData(new Objective(*objective, *info, nextIndex++));
        }
    }
}

// Makes one record per pair of objective and label, with the labels running fastest: 2 objectives
// and 3 labels give 6 records, the first objective taking the first three numbers. Swapping the
// loops would renumber them.
template <typename Objective>
void readOnePerLabel(const XMLColum& level3, int& nextIndex, VectorWrap<QuestLevel3>& into)
{
    const XMLColum* sublevel = level3.getColum("sublevel");
    if (sublevel == nullptr) {
        logDataError("a quest objective list of kind %s has no label", readAttributeString(level3, "observetype").c_str());
        return;
    }
    for (const XMLColum* objective : level3) {
        if (!isObjective(*objective)) {
            continue;
        }
        for (const XMLColum* info : *sublevel) {
            // Labels are taken whatever their element name; other nodes, such as text, use up no
            // number.
            if (info->getKind() == XMLColum::KIND_ELEMENT) {
                into.insertData(new Objective(*objective, *info, nextIndex++));
            }
        }
    }
}

} // namespace

// Without a level attribute `level` stays NO_LEVEL, which makes `QuestSource::processInfo` skip
// its level check. Both multipliers fall back to 1, so a missing one does not change the reward.
QuestLevel3::QuestLevel3(int type, const XMLColum& objective, const XMLColum& info, int index)
    : type(type), value(readAttributeInt(objective, "value", 1)), wording(readAttributeString(objective, "str")),
      infoValue(readAttributeInt(info, "value", 1)), infoWording(readAttributeString(info, "str")), index(index),
      accumulate(readAttributeBool(objective, "accumulate")), level(readAttributeInt(objective, "level", NO_LEVEL))
{
}

void QuestLevel3::readObjectives(const XMLColum& level3, int& nextIndex, VectorWrap<QuestLevel3>& into)
{
    const std::string kind = readAttributeString(level3, "observetype");
    if (kind == "attackcount") {
        readOneLabelEach<AttackCountQuest>(level3, nextIndex, into);
    } else if (kind == "attacktype") {
        readOneLabelEach<AttackTypeQuest>(level3, nextIndex, into);
    } else if (kind == "nonedemage") {
        readOneLabelEach<NoneDemageTypeQuest>(level3, nextIndex, into);
    } else if (kind == "roundcount") {
        readOneLabelEach<RoundCountTypeQuest>(level3, nextIndex, into);
    } else if (kind == "attacktypecount") {
        // The action type sits on the label, so each label makes a distinct objective with the
        // same target count.
        readOnePerLabel<TypeSuccessQuest>(level3, nextIndex, into);
    } else if (kind == "levelup") {
        readOnePerLabel<LevelUpQuest>(level3, nextIndex, into);
    } else {
        logDataError("unknown quest objective kind \"%s\" skipped", kind.c_str());
    }
}

AttackCountQuest::AttackCountQuest(const XMLColum& objective, const XMLColum& info, int index)
    : QuestLevel3(TYPE_ATTACK_COUNT, objective, info, index), attackCount(readAttributeInt(objective, "attackcount"))
{
}

AttackTypeQuest::AttackTypeQuest(const XMLColum& objective, const XMLColum& info, int index)
    : QuestLevel3(TYPE_ATTACK_TYPE, objective, info, index),
      attackType(attackTypeOf(readAttributeString(objective, "attacktype")))
{
}

NoneDemageTypeQuest::NoneDemageTypeQuest(const XMLColum& objective, const XMLColum& info, int index)
    : QuestLevel3(TYPE_NONE_DEMAGE, objective, info, index)
{
}

RoundCountTypeQuest::RoundCountTypeQuest(const XMLColum& objective, const XMLColum& info, int index)
    : QuestLevel3(TYPE_ROUND_COUNT, objective, info, index), round(readAttributeInt(objective, "round"))
{
}

TypeSuccessQuest::TypeSuccessQuest(const XMLColum& objective, const XMLColum& info, int index)
    : QuestLevel3(TYPE_TYPE_SUCCESS, objective, info, index),
      actionType(successTypeOf(readAttributeString(info, "typesucess"))),
      successCount(readAttributeInt(objective, "successcount"))
{
}

LevelUpQuest::LevelUpQuest(const XMLColum& objective, const XMLColum& info, int index)
    : QuestLevel3(TYPE_LEVEL_UP, objective, info, index), successCount(readAttributeInt(objective, "successcount"))
{
}

} // namespace qv
