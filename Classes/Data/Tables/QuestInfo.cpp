/*
 * Runs three quest slots from loading to payment. Loading reads the characters' quest names and
 * the quest parts first, because the saved quests refer to both by index. Afterwards
 * processObserve drives everything: battle events are counted into the installed quests, and
 * finished ones are replaced either through the popup (handleResult) or by the pay-out code
 * (payOut). Both routes add the gold to owedGold, which payOut or checkReward hands out and sets
 * back to zero, so one debt is not paid twice. Messages receive raw pointers to quests that stay
 * owned here.
 */
#include "Data/Tables/QuestInfo.h"

#include "Data/Messages/SI_QeustResult.h"
#include "Data/Messages/SI_QeustUIInfo.h"
#include "Data/Messages/SI_QuestReward.h"
#include "Data/Messages/SI_QuestSkip.h"
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Quests/AttackCountQuestSource.h"
#include "Data/Quests/AttackTypeQuestSource.h"
#include "Data/Quests/LevelUpQuestSource.h"
#include "Data/Quests/NoneDemageQuestSource.h"
#include "Data/Quests/RoundCountQuestSource.h"
#include "Data/Quests/TypeSuccessQuestSource.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Platform/Tz_GameCenter.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {

constexpr const char* kRecord = "QuestInfo";
constexpr const char* kQuestRecord = "questsource";
// Control codes: a mode starts or the stage screen is loaded (a new battle), and the pay-out.
constexpr int kCodeModeStarted = 0x20002;
constexpr int kCodeStageLoaded = 0x40012;
constexpr int kCodePayOut = 0x40013;

// Narrows the long long debt to an int without wrapping: a negative sum becomes 0 and anything
// above INT_MAX becomes 2,147,483,647.
int saturatedGold(long long gold)
{
    return static_cast<int>(std::clamp<long long>(gold, 0, INT_MAX));
}

} // namespace

QuestInfo::QuestInfo() : GameDataObserve(eInternalData_QuestInfo) {}

QuestInfo::~QuestInfo()
{
    // The quests point into the part lists: they go first.
    for (auto& quest : quests) {
        // Members are destroyed in reverse order of declaration, which at present also releases
        // the quests before the parts. The explicit resets keep that order even if the members are
        // rearranged.
        quest.reset();
    }
    for (auto& quest : waitingQuests) {
        quest.reset();
    }
}

void QuestInfo::loadGameData(InternalDataPool* pool)
{
    loadQuestNames(*pool);
    loadParts(*pool);
    loadQuestSource(*pool);
}

// A name's position in this list is the avatar index that quests and their saved records use, so
// the order of the characters matters. Without the character table the list stays empty and
// drawOnce makes only quests for any character.
void QuestInfo::loadQuestNames(InternalDataPool& pool)
{
    auto* characters = dynamic_cast<CharacterInfo*>(pool.getGameData(eInternalData_CharacterInfo));
    if (characters == nullptr) {
        return;
    }
    for (const AvataDataInfo* character : characters->getAvatars()) {
        questNames.push_back(character->questName);
    }
}

void QuestInfo::loadParts(InternalDataPool& pool)
{
    const std::string path = pool.getResourcePathWithNationFolder() + "questinfo.sm";
    XMLParser document;
    const XMLColum* root = nullptr;
    if (document.loadFile(path) == XMLParser::LoadResult::Loaded) {
        root = document.getColum("questinfo");
    }
    if (root == nullptr) {
        logDataError("cannot read the quests of %s", path.c_str());
        // The three part lists stay empty here. createQuestSource then returns null for each draw,
        // and loadQuestSource preserves whatever the save holds.
        return;
    }
    skipPrice = std::max(0, readAttributeInt(*root, "cube"));
    // This is only the starting value; loadQuestSource overrides it when the save record has a
    // count of its own.
    successCount = std::max(0, readAttributeInt(*root, "successcount"));
    shareUrl = readAttributeString(*root, "shareurl");
    shareText = readAttributeString(*root, "sharetext");
    shareIcon = readAttributeString(*root, "shareicon");
    int nextObjective = 0;
    for (const XMLColum* list : *root) {
        if (list->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        if (list->getName() == "level1" || list->getName() == "level2") {
            for (const XMLColum* part : *list) {
                if (part->getKind() != XMLColum::KIND_ELEMENT) {
                    continue;
                }
                if (list->getName() == "level1") {
                    // The size is taken before the insertion, so the first part gets 0 and the
                    // next 1. Saved quests look parts up by such an index, so reordering the parts
                    // in the data file changes what an existing save refers to.
                    firstParts.insertData(new QuestLevel1(*part, static_cast<int>(firstParts.size())));
                } else {
                    secondParts.insertData(new QuestLevel2(*part, static_cast<int>(secondParts.size())));
                }
            }
        } else if (list->getName() == "level3") {
            QuestLevel3::readObjectives(*list, nextObjective, objectives);
        }
    }
}

void QuestInfo::loadQuestSource(InternalDataPool& pool)
{
    const XMLColum* record = pool.findSaveRecord(kRecord);
    if (record != nullptr && hasAttribute(*record, "successcount")) {
        successCount = std::max(0, readAttributeInt(*record, "successcount"));
    }
    // Saved quests are matched to slots by their order among the element children; other node
    // kinds are left out so that they do not shift the count.
    std::vector<const XMLColum*> saved;
    if (record != nullptr) {
        for (const XMLColum* child : *record) {
            if (child->getKind() == XMLColum::KIND_ELEMENT) {
                saved.push_back(child);
            }
        }
    }
    // Missing data is not a damaged save: only quests that name what the data has are judged.
    keepSavedQuests = !saved.empty() && (firstParts.empty() || secondParts.empty() || objectives.empty() ||
                                         questNames.empty());
    if (keepSavedQuests) {
        logDataError("the quest or character data cannot be read; the saved quests are kept as they are");
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        std::unique_ptr<QuestSource> quest;
        if (static_cast<std::size_t>(slot) < saved.size()) {
            // Tried even when the saved quests are being kept: if only the character names are
            // missing, a quest for any character can still be rebuilt and played.
            quest = createQuestSource(saved[static_cast<std::size_t>(slot)]);
            if (quest == nullptr && !keepSavedQuests) {
                logDataError("saved quest %d names parts or a character that do not exist; a new one is drawn",
                             slot + 1);
            }
        }
        if (quest == nullptr && !keepSavedQuests) {
            // The literal 0 is an int and selects the drawing overload; nullptr would select the
            // one that reads a record.
            quest = createQuestSource(0);
        }
        quests[static_cast<std::size_t>(slot)] = std::move(quest);
    }
    reloadAll();
}

// Turns chosen parts into the quest class that matches the objective's type. The objective must
// not be null, and avatarIndex must be ANY_AVATAR or a valid position in questNames; neither is
// checked here, so the callers do it.
std::unique_ptr<QuestSource> QuestInfo::makeQuest(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective,
                                                  int avatarIndex) const
{
    std::string name;
    if (avatarIndex != QuestSource::ANY_AVATAR) {
        name = questNames[static_cast<std::size_t>(avatarIndex)];
    }
    InternalDataPool* pool = getDataPool();
    const int language = pool != nullptr ? pool->getLanguage() : 0;
    switch (objective->type) {
    case QuestLevel3::TYPE_ATTACK_COUNT:
        return std::make_unique<AttackCountQuestSource>(first, second, objective, avatarIndex, name, language);
    case QuestLevel3::TYPE_ATTACK_TYPE:
        return std::make_unique<AttackTypeQuestSource>(first, second, objective, avatarIndex, name, language);
    case QuestLevel3::TYPE_NONE_DEMAGE:
        return std::make_unique<NoneDemageQuestSource>(first, second, objective, avatarIndex, name, language);
    case QuestLevel3::TYPE_ROUND_COUNT:
        return std::make_unique<RoundCountQuestSource>(first, second, objective, avatarIndex, name, language);
    case QuestLevel3::TYPE_TYPE_SUCCESS:
        return std::make_unique<TypeSuccessQuestSource>(first, second, objective, avatarIndex, name, language);
    case QuestLevel3::TYPE_LEVEL_UP:
        return std::make_unique<LevelUpQuestSource>(first, second, objective, avatarIndex, name, language);
    default:
        // An unknown type gives null: a saved quest is then treated as unreadable, and a draw ends
        // without a quest.
        return nullptr;
    }
}

// Picks one part at random, or null from an empty list. The shuffle works on a copy because the
// list's own order gives the indexes used in saves.
template <typename Part>
Part* QuestInfo::shuffledFirst(const VectorWrap<Part>& parts)
{
    // A shuffle of a copy of the list (Fisher-Yates from the second element), then its first.
    std::vector<Part*> order(parts.begin(), parts.end());
    InternalDataPool* pool = getDataPool();
    for (std::size_t p = 1; p < order.size() && pool != nullptr; ++p) {
        // The element at p trades places with one at 0 to p. With parts A, B, C and random numbers
        // 5 and 6, p = 1 gives 5 % 2 = 1 and changes nothing, then p = 2 gives 6 % 3 = 0 and
        // brings C to the front. Without a pool the loop does not run and the first part is taken.
        const std::size_t j = static_cast<std::size_t>(pool->getRandom().next()) % (p + 1);
        std::swap(order[p], order[j]);
    }
    return order.empty() ? nullptr : order.front();
}

std::unique_ptr<QuestSource> QuestInfo::drawOnce()
{
    // The objective is drawn before the other parts because its accumulate flag decides how the
    // scope is chosen.
    QuestLevel3* objective = shuffledFirst(objectives);
    if (objective == nullptr || firstParts.empty() || secondParts.empty()) {
        return nullptr;
    }
    QuestLevel1* first = nullptr;
    if (objective->accumulate) {
        // An accumulating objective needs a scope that accumulates too, so the first such scope in
        // file order is taken, without a random choice. If the data has none, the scope is drawn
        // like the others.
        const auto found = std::find_if(firstParts.begin(), firstParts.end(),
                                        [](const QuestLevel1* part) { return part->accumulate; });
        first = found != firstParts.end() ? *found : nullptr;
    }
    if (first == nullptr) {
        first = shuffledFirst(firstParts);
    }
    QuestLevel2* second = shuffledFirst(secondParts);
    int avatarIndex = QuestSource::ANY_AVATAR;
    // A character is drawn only when the second part asks for one. With no names loaded the quest
    // stays open to any character, which also avoids a modulo by zero.
    if (second->who && !questNames.empty()) {
        avatarIndex = static_cast<int>(static_cast<std::size_t>(getDataPool()->getRandom().next()) % questNames.size());
    }
    return makeQuest(first, second, objective, avatarIndex);
}

bool QuestInfo::repeatsActive(const QuestSource& quest, int slot) const
{
    for (int other = 1; other <= kSlots; ++other) {
        if (other != slot && quest.isEquar(getQuest(other))) {
            return true;
        }
    }
    return false;
}

// Draws until a quest passes both tests, or returns the last draw after kMaxDrawAttempts. The
// caller decides what happens to the result; comparing with the installed quests means that a
// quest still in its slot counts as a repeat.
std::unique_ptr<QuestSource> QuestInfo::createQuestSource(int slot)
{
    std::unique_ptr<QuestSource> quest;
    for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
        quest = drawOnce();
        if (quest == nullptr) {
            // No retry here: with an empty part list each further attempt would end the same way.
            return nullptr;
        }
        const int level = quest->objective->level;
        // An objective of level 5 is refused while the greatest level is 4 and accepted from 5 on;
        // NO_LEVEL skips the test.
        if (!repeatsActive(*quest, slot) && (level == QuestLevel3::NO_LEVEL || getGreateLevel() >= level)) {
            return quest;
        }
    }
    // No draw passed: the last one is taken rather than drawing for ever.
    return quest;
}

std::unique_ptr<QuestSource> QuestInfo::createQuestSource(const XMLColum* record)
{
    if (record == nullptr) {
        return nullptr;
    }
    // A missing part attribute reads as -1, which is no position in a list, while a missing
    // avataindex means any character.
    QuestLevel1* first = firstParts.getData(readAttributeInt(*record, "level1", -1));
    QuestLevel2* second = secondParts.getData(readAttributeInt(*record, "level2", -1));
    QuestLevel3* objective = objectives.getData(readAttributeInt(*record, "level3", -1));
    const int avatarIndex = readAttributeInt(*record, "avataindex", QuestSource::ANY_AVATAR);
    // With 8 names, index 7 passes and 8 is refused, as happens when the data has lost a character
    // since the save. The test must come before makeQuest, which indexes questNames unchecked.
    const bool knownAvatar = avatarIndex == QuestSource::ANY_AVATAR ||
                             (avatarIndex >= 0 && static_cast<std::size_t>(avatarIndex) < questNames.size());
    if (first == nullptr || second == nullptr || objective == nullptr || !knownAvatar) {
        return nullptr;
    }
    std::unique_ptr<QuestSource> quest = makeQuest(first, second, objective, avatarIndex);
    if (quest != nullptr) {
        quest->loadQuest(record);
    }
    return quest;
}

int QuestInfo::getGreateLevel() const
{
    InternalDataPool* pool = getDataPool();
    const XMLColum* record = pool != nullptr ? pool->findSaveRecord("gameinfomation") : nullptr;
    if (record == nullptr || !hasAttribute(*record, "greatelevel")) {
        // With no recorded level, objectives that ask for level 2 or more are held back.
        return 1;
    }
    return readAttributeInt(*record, "greatelevel");
}

QuestSource* QuestInfo::getQuest(int slot) const
{
    // Slots count from 1, so slot 3 is quests[2]; 0 and 4 give null.
    return slot >= 1 && slot <= kSlots ? quests[static_cast<std::size_t>(slot - 1)].get() : nullptr;
}

void QuestInfo::saveQuestSource()
{
    InternalDataPool* pool = getDataPool();
    // While the saved quests are kept, even a changed successCount stays out of the record.
    if (pool == nullptr || keepSavedQuests) {
        return;
    }
    XMLColum* record = pool->getSaveRecord(kRecord);
    record->setAttributeValue("successcount", successCount);
    // The old children go first; otherwise each save would append another set of quests to the
    // record.
    record->allDeleteData();
    for (const auto& quest : quests) {
        // Empty slots leave no gap: if slot 2 is empty, the quest of slot 3 is written second and
        // is loaded into slot 2 next time.
        if (quest != nullptr) {
            auto* child = new XMLColum(record, kQuestRecord, "");
            quest->saveQuest(child);
            record->insertData(child);
        }
    }
}

void QuestInfo::reloadAll()
{
    for (auto& quest : quests) {
        if (quest != nullptr) {
            quest->reloadQuestInfo();
        }
    }
}

void QuestInfo::owe(const QuestSource& quest)
{
    // The sum is made in long long before it is capped: 2,147,483,600 owed plus 100 is held at
    // 2,147,483,647 instead of overflowing.
    owedGold = std::min<long long>(owedGold + quest.getValue(), INT_MAX);
    successCount = successCount == INT_MAX ? successCount : successCount + 1;
}

// Pays finished quests without the popup. Gold that handleResult left owed and no reward message
// has collected is paid here as well, even if no quest is replaced now.
void QuestInfo::payOut()
{
    bool replaced = false;
    for (auto& quest : quests) {
        if (quest != nullptr && quest->done) {
            // The order matters: owe reads the quest before it is destroyed, and the slot is
            // emptied before the draw, so the new quest is not compared with the finished one.
            owe(*quest);
            quest.reset();
            quest = createQuestSource(0);
            replaced = true;
        }
    }
    if (replaced) {
        saveQuestSource();
    }
    InternalDataPool* pool = getDataPool();
    if (owedGold == 0 || pool == nullptr) {
        return;
    }
    auto* reward = new SI_QuestReward(getRegisterID());
    reward->addObserveID(eInternalData_GameInfomation);
    reward->gold = saturatedGold(owedGold);
    // Marks the amount as settled, so that checkReward leaves it alone if this message reaches
    // this table.
    reward->verified = true;
    // Cleared before the message is posted, so a reward request handled during delivery would find
    // nothing owed.
    owedGold = 0;
    pool->addSubjectInfo(reward);
    Tz_GameCenter::shared()->requestChallenge(eTz_GameCenter_Type_Report, successCount);
}

// Works in two steps. A message without write gets three candidate quests, which remain owned by
// waitingQuests; a message with write names the candidate for each slot, and those replace the
// finished quests.
void QuestInfo::handleResult(SI_QeustResult& message)
{
    if (!message.write) {
        for (std::size_t slot = 0; slot < waitingQuests.size(); ++slot) {
            // A new question destroys the candidates of the previous one, so pointers from an
            // earlier answer must no longer be used.
            waitingQuests[slot] = createQuestSource(0);
            message.quests[slot] = waitingQuests[slot].get();
        }
        return;
    }
    for (std::size_t slot = 0; slot < quests.size(); ++slot) {
        QuestSource* replacement = message.quests[slot];
        // Only a quest this table drew for the popup replaces a finished one; anything else
        // (the current quest again, an unknown pointer) is never looked at.
        const auto waiting = std::find_if(waitingQuests.begin(), waitingQuests.end(),
                                          [&](const auto& quest) { return quest && quest.get() == replacement; });
        if (replacement == nullptr || waiting == waitingQuests.end() || quests[slot] == nullptr ||
            !quests[slot]->done) {
            continue;
        }
        owe(*quests[slot]);
        // Moving destroys the finished quest, so owe has to run first. It also leaves a null in
        // waitingQuests, so a second slot that names the same candidate finds no match.
        quests[slot] = std::move(*waiting);
    }
    saveQuestSource();
}

// Overwrites the amounts the sender put in. A second reward message finds a debt of 0, so it
// carries no gold and reports nothing.
void QuestInfo::checkReward(SI_QuestReward& message)
{
    if (message.verified) {
        return;
    }
    // The popup's reward: what this table owes, once.
    message.gold = saturatedGold(owedGold);
    message.cube = 0;
    message.verified = true;
    if (owedGold != 0) {
        Tz_GameCenter::shared()->requestChallenge(eTz_GameCenter_Type_Report, successCount);
    }
    owedGold = 0;
}

void QuestInfo::skip(SI_QuestSkip& message)
{
    // Settled here, charge included: the player record never sees the message.
    message.successMsg();
    // Failure is the default; only a completed charge below turns it into success.
    message.success = false;
    InternalDataPool* pool = getDataPool();
    GameInfomation* player = pool != nullptr ? pool->getGameInfomation() : nullptr;
    const auto slot = std::find_if(quests.begin(), quests.end(),
                                   [&](const auto& quest) { return quest && quest.get() == message.skipQuest; });
    if (player != nullptr) {
        message.newCubeCount = player->getCube();
    }
    // The charge is the last condition, so no cubes are spent when the quest is not one of the
    // installed ones.
    if (player != nullptr && slot != quests.end() && player->spendCube(skipPrice)) {
        // Drawn while the skipped quest is still in its slot, so the comparison covers that quest
        // too.
        std::unique_ptr<QuestSource> drawn = createQuestSource(0);
        if (drawn != nullptr) {
            *slot = std::move(drawn);
        }
        message.newCubeCount = player->getCube();
        message.success = true;
        saveQuestSource();
    }
    for (std::size_t k = 0; k < quests.size(); ++k) {
        // The pointers are refreshed in each case, because the one the sender named may have just
        // been destroyed.
        message.quests[k] = quests[k].get();
    }
}

void QuestInfo::handleControl(const SI_Message& message)
{
    if (message.code == kCodeModeStarted || message.code == kCodeStageLoaded) {
        reloadAll();
    } else if (message.code == kCodePayOut) {
        payOut();
    }
}

// Dispatches on the message kind, which also determines the type it is cast to. Replies are
// written into the message itself.
void QuestInfo::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_Message::kKind:
        handleControl(messageCast<SI_Message>(*info));
        break;
    case SI_QeustUIInfo::kKind:
        fillQuestUI(messageCast<SI_QeustUIInfo>(*info));
        break;
    case SI_QeustResult::kKind:
        handleResult(messageCast<SI_QeustResult>(*info));
        break;
    case SI_QuestSkip::kKind:
        skip(messageCast<SI_QuestSkip>(*info));
        break;
    case SI_QuestReward::kKind:
        checkReward(messageCast<SI_QuestReward>(*info));
        break;
    case SI_QuestSourceInfo::kKind:
        countQuestSource(messageCast<SI_QuestSourceInfo>(info));
        break;
    default:
        break;
    }
}

void QuestInfo::fillQuestUI(SI_QeustUIInfo& message) const
{
    for (std::size_t k = 0; k < quests.size(); ++k) {
        // These are the table's own quests, not copies; a pointer stops being valid once its slot
        // is replaced, and an empty slot gives null.
        message.quests[k] = quests[k].get();
    }
    message.shareUrl = shareUrl;
    message.shareText = shareText;
    message.shareIcon = shareIcon;
    message.skipPrice = skipPrice;
}

void QuestInfo::countQuestSource(SI_QuestSourceInfo* event)
{
    for (auto& quest : quests) {
        if (quest != nullptr) {
            quest->processInfo(event);
        }
    }
    // The record is rewritten after each event, so a save in the middle of a battle includes the
    // latest counts.
    saveQuestSource();
}

} // namespace qv
