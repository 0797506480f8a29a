#pragma once

#include "Data/Pool/GameDataObserve.h"
#include "Data/Quests/QuestLevel1.h"
#include "Data/Quests/QuestLevel2.h"
#include "Data/Quests/QuestLevel3.h"
#include "Data/Quests/QuestSource.h"
#include "Kernel/VectorWrap.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class SI_Message;
class SI_QeustResult;
class SI_QeustUIInfo;
class SI_QuestReward;
class SI_QuestSkip;
class SI_QuestSourceInfo;
class SubjectInfo;

// Data table 10: three active quests, each assembled at random from the parts of questinfo.sm
// (a scope, a who and an objective), their progress through the battle's events, and the gold
// they pay when done. The quests and the count of finished ones are kept in the save record
// `QuestInfo`. Every quest is paid once: a finished quest is paid when it is replaced, and the
// quest popup's reward is the one this table checked.
class QuestInfo : public GameDataObserve {
public:
    static constexpr int kSlots = 3;
    // Draws before a quest is taken even if it repeats another one.
    static constexpr int kMaxDrawAttempts = 100;

    QuestInfo();
    ~QuestInfo() override;

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool*) override { saveQuestSource(); }
    void processObserve(SubjectInfo* info) override;

    // Draws a new quest that repeats none of the quests `slot` is compared with (slot 0: all
    // three; slot 1 to 3: the other two) and that the characters' level allows; null when the
    // part lists are empty. Not installed.
    std::unique_ptr<QuestSource> createQuestSource(int slot);
    // Rebuilds a saved quest; null when the record names parts or a character that do not exist.
    std::unique_ptr<QuestSource> createQuestSource(const XMLColum* record);
    // The greatest character level as the save records it; 1 when it does not.
    int getGreateLevel() const;
    // Rewrites the `QuestInfo` record in memory; the pool's next save writes it.
    void saveQuestSource();

    // The quest of slot 1, 2 or 3 (null when none could be drawn).
    QuestSource* getQuest(int slot) const;
    int getSkipPrice() const { return skipPrice; }
    int getSuccessCount() const { return successCount; }
    const VectorWrap<QuestLevel1>& getFirstParts() const { return firstParts; }
    const VectorWrap<QuestLevel2>& getSecondParts() const { return secondParts; }
    const VectorWrap<QuestLevel3>& getObjectives() const { return objectives; }
    const std::vector<std::string>& getQuestNames() const { return questNames; }
    const std::string& getShareUrl() const { return shareUrl; }
    const std::string& getShareText() const { return shareText; }
    const std::string& getShareIcon() const { return shareIcon; }

private:
    void loadQuestNames(InternalDataPool& pool);
    void loadParts(InternalDataPool& pool);
    void loadQuestSource(InternalDataPool& pool);
    std::unique_ptr<QuestSource> makeQuest(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective,
                                           int avatarIndex) const;
    // One random draw of the three parts and the character.
    std::unique_ptr<QuestSource> drawOnce();
    bool repeatsActive(const QuestSource& quest, int slot) const;
    template <typename Part>
    Part* shuffledFirst(const VectorWrap<Part>& parts);
    void reloadAll();
    void payOut();
    void handleResult(SI_QeustResult& message);
    void skip(SI_QuestSkip& message);
    void checkReward(SI_QuestReward& message);
    void handleControl(const SI_Message& message);
    void fillQuestUI(SI_QeustUIInfo& message) const;
    // Hands a game event to every quest and saves their counts.
    void countQuestSource(SI_QuestSourceInfo* event);
    // Adds a finished quest's gold to what is owed, once.
    void owe(const QuestSource& quest);

    VectorWrap<QuestLevel1> firstParts;
    VectorWrap<QuestLevel2> secondParts;
    VectorWrap<QuestLevel3> objectives;
    std::vector<std::string> questNames;                        // by character position
    std::array<std::unique_ptr<QuestSource>, kSlots> quests;    // slots 1, 2, 3
    // Quests drawn for the popup, waiting to replace finished ones.
    std::array<std::unique_ptr<QuestSource>, kSlots> waitingQuests;
    long long owedGold = 0;  // finished quests replaced but not yet paid
    int skipPrice = 0;       // cubes
    int successCount = 0;    // quests finished
    // The quest or character data could not be read, so the saved quests cannot all be read
    // back: the save keeps them as they are, and nothing is drawn in their place.
    bool keepSavedQuests = false;
    std::string shareUrl;
    std::string shareText;
    std::string shareIcon;
};

} // namespace qv
