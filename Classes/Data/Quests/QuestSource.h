#pragma once

#include <optional>
#include <string>

namespace qv {

class QuestLevel1;
class QuestLevel2;
class QuestLevel3;
class SI_QuestSourceInfo;
class XMLColum;

// One active quest: the three parts it was assembled from (owned by the quest table's lists),
// the character it names if any, and its progress. One subclass per kind of objective keeps the
// progress its kind needs. Owned by the quest table's slot.
class QuestSource {
public:
    // Languages of the quest text (the data pool's language codes).
    static constexpr int LANGUAGE_KOREAN = 7;
    static constexpr int LANGUAGE_JAPANESE = 8;
    static constexpr int ANY_AVATAR = -1;

    QuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                std::string avatarName, int language);
    QuestSource(const QuestSource&) = delete;
    QuestSource& operator=(const QuestSource&) = delete;
    virtual ~QuestSource() { destroyQuestSource(); }

    virtual void initQuestSource() {}
    virtual void destroyQuestSource() {}
    // A new battle starts: progress that does not carry over is reset.
    virtual void reloadQuestInfo() {}
    // Counts one battle event, when it concerns this quest's character and level.
    virtual void processInfo(const SI_QuestSourceInfo* info);
    // Writes the quest into a `questsource` record.
    virtual void saveQuest(XMLColum* record) const;
    // Restores the progress saved by `saveQuest`.
    virtual void loadQuest(const XMLColum* record) { (void)record; }
    // The text shown for the quest: label, scope, the character if one is named, objective, the
    // lowest level it counts at and the progress, in the order and spacing the language reads.
    virtual std::string getQuestString() const;
    // The gold the quest pays: the product of the four multipliers (saturated).
    virtual int getValue() const;
    // Whether both quests are made of the same three parts.
    bool isEquar(const QuestSource* other) const;

    // Serials handed out so far; each new quest takes the next one.
    inline static int gQuestCount = 0;

    QuestLevel1* first;
    QuestLevel2* second;
    QuestLevel3* objective;
    bool done = false;
    int avatarIndex = ANY_AVATAR;  // the character it counts for, or any
    std::string avatarName;
    const int serial;
    const int language;

protected:
    // The kind's own counting of an event that concerns the quest.
    virtual void progress(const SI_QuestSourceInfo& info) = 0;
    struct Progress {
        int done;
        int target;
    };
    // How far the kinds that count have come; nothing for the others.
    virtual std::optional<Progress> getProgress() const { return std::nullopt; }
};

} // namespace qv
