/*
 * Reads the scope part from its element; a missing multiplier becomes 1, which leaves the reward
 * product unchanged.
 */
#include "Data/Quests/QuestLevel1.h"

#include "Data/Xml/XMLAttributeRead.h"

namespace qv {

QuestLevel1::QuestLevel1(const XMLColum& part, int index)
    : wording(readAttributeString(part, "str")), accumulate(readAttributeBool(part, "accumulate")),
      value(readAttributeInt(part, "value", 1)), index(index)
{
}

} // namespace qv
