#pragma once

namespace qv {

class XMLColum;

// The second part of a quest: whether it names one character, and a reward multiplier. Owned by
// the quest table's list.
class QuestLevel2 {
public:
    QuestLevel2() = default;
    QuestLevel2(const XMLColum& part, int index);
    virtual ~QuestLevel2() = default;

    bool who = false;  // the quest counts only for one character, drawn with the quest
    int value = 1;
    int index = 0;     // position in the list
};

} // namespace qv
