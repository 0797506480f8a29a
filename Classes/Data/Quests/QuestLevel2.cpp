/*
 * Reads the second part from its element; a missing multiplier becomes 1, neutral in the reward
 * product.
 */
#include "Data/Quests/QuestLevel2.h"

#include "Data/Xml/XMLAttributeRead.h"

namespace qv {

QuestLevel2::QuestLevel2(const XMLColum& part, int index)
    : who(readAttributeBool(part, "who")), value(readAttributeInt(part, "value", 1)), index(index)
{
}

} // namespace qv
