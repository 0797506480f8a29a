#pragma once

#include <string>

namespace qv {

class XMLColum;

// The first part of a quest, its scope: a wording, a reward multiplier, and whether progress
// carries over from battle to battle. Owned by the quest table's list.
class QuestLevel1 {
public:
    QuestLevel1() = default;
    QuestLevel1(const XMLColum& part, int index);
    virtual ~QuestLevel1() = default;

    std::string wording;
    bool accumulate = false;
    int value = 1;
    int index = 0;  // position in the list
};

} // namespace qv
