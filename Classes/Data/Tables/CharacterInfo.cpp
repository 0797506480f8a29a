/*
 * Loads the characters from a roster file and one file each, lays the player's saved ownership and
 * levels over them, and answers messages about them. The roster has to come first, because save
 * records are looked up by character name. processObserve then picks a helper by message kind, and
 * the helper writes its answer into the message itself. The selected character and its current hit
 * points are shared state that selecting, battle results and battle questions work on together.
 * Buying and levelling take gold through the player record before they change a character.
 */
#include "Data/Tables/CharacterInfo.h"

#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_BattleResultInfo.h"
#include "Data/Messages/SI_CampaignCharSelectUIInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_CharacterBuyInfo.h"
#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_CharacterUIInfo.h"
#include "Data/Messages/SI_LevelUpInfo.h"
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Messages/SI_ReviverInfo.h"
#include "Data/Messages/SI_SlotGuageInfo.h"
#include "Data/Messages/SI_SlotTableInfo.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Platform/Tz_GameCenter.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

namespace qv {

namespace {

// Codes of the control messages this table sends.
constexpr int kCodeQuestPayOut = 0x40013;
// The records of the save file that are not characters.
constexpr const char* kReservedNames[] = {"gameinfomation", "campaigninfo", "suviverinfo", "ArcadeInfo",
                                          "inveninfo", "QuestInfo", "soundinfo", "ISO"};
constexpr const char* kGameInfomationRecord = "gameinfomation";

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// XML reserves names that begin with these letters in any mix of case, so "xMlHero" is refused
// too. The size is tested before letters are read by position.
bool startsWithXml(const std::string& name)
{
    return name.size() >= 3 && (name[0] == 'x' || name[0] == 'X') && (name[1] == 'm' || name[1] == 'M') &&
           (name[2] == 'l' || name[2] == 'L');
}

} // namespace

CharacterInfo::CharacterInfo() : GameDataObserve(eInternalData_CharacterInfo) {}

CharacterInfo::~CharacterInfo()
{
    selected = nullptr;
}

bool CharacterInfo::isValidCharacterName(const std::string& name)
{
    if (name.empty() || !isNameStart(name[0]) || startsWithXml(name)) {
        return false;
    }
    if (!std::all_of(name.begin(), name.end(), isNameChar)) {
        return false;
    }
    // rfind with position 0 looks at the start alone: "MSG_A" is refused, "A_MSG_" passes.
    if (name.rfind("MSG_", 0) == 0) {
        return false;
    }
    return std::none_of(std::begin(kReservedNames), std::end(kReservedNames),
                        [&](const char* reserved) { return name == reserved; });
}

bool CharacterInfo::isValidFileName(const std::string& name)
{
    // The name is joined into a path: separators and ".." could lead out of the data folder, and a
    // null character would cut the path short where it is passed as a C string. A single dot is
    // fine: "hero.2" passes.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

void CharacterInfo::loadGameData(InternalDataPool* pool)
{
    loadRoster(*pool);
    loadSaveRecords(*pool);
}

void CharacterInfo::loadRoster(InternalDataPool& pool)
{
    const std::string folder = pool.getResourcePathWithNationFolder();
    XMLParser roster;
    if (roster.loadFile(folder + "characterinfo.sm") != XMLParser::LoadResult::Loaded) {
        logDataError("cannot read %scharacterinfo.sm: no characters", folder.c_str());
        return;
    }
    // Read before the list, so that a roster without a list still gives the revival values. A
    // share outside 0 to 1 moves to the nearest bound: 1.5 becomes 1.0.
    if (const XMLColum* reviver = roster.getColum("reviver")) {
        reviverCube = std::max(0, readAttributeInt(*reviver, "revivercube"));
        reviverHp = std::clamp(readAttributeFloat(*reviver, "reviverHp"), 0.0f, 1.0f);
    }
    const XMLColum* list = roster.getColum("list");
    if (list == nullptr) {
        logDataError("characterinfo.sm has no list: no characters");
        return;
    }
    // Names accepted so far. Two characters of one name would share a save record, so the first in
    // the roster wins.
    std::set<std::string> names;
    for (const XMLColum* entry : *list) {
        if (entry->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        const std::string& file = entry->getValue();
        if (!isValidFileName(file)) {
            logDataError("character file name \"%s\" is not a plain name; skipped", file.c_str());
            continue;
        }
        // Owned here until insertData; each refusal below has to delete it.
        auto* character = new AvataDataInfo();
        if (!character->loadFile((folder + file + ".sm").c_str())) {
            delete character;
            continue;
        }
        // The name is checked before it enters the set, so a refused name is not remembered.
        // insert gives false in `second` for a name already there.
        if (!isValidCharacterName(character->name) || !names.insert(character->name).second) {
            logDataError("character name \"%s\" of %s.sm cannot name a save record; skipped",
                         character->name.c_str(), file.c_str());
            delete character;
            continue;
        }
        avatars.insertData(character);
    }
}

// Brings characters and save records into agreement: a record found sets ownership and level, a
// missing one is created from the character as loaded.
void CharacterInfo::loadSaveRecords(InternalDataPool& pool)
{
    for (AvataDataInfo* character : avatars) {
        if (const XMLColum* record = pool.findSaveRecord(character->name)) {
            character->bought = readAttributeBool(*record, "buy");
            const int saved = readAttributeInt(*record, "level", 1);
            // A level outside 1 to the maximum moves to the nearest bound and is written back, so
            // memory and record agree: with a maximum of 50, a saved 70 becomes 50. std::clamp
            // needs the maximum to be at least 1.
            character->level = std::clamp(saved, 1, character->getMaxLevel());
            if (character->level != saved) {
                logDataError("%s had level %d in the save; level %d is used", character->name.c_str(), saved,
                             character->level);
                pool.setLocalData(character->name, "level", character->level);
            }
        } else {
            // The empty element comes first, then its attributes. `bought` keeps the value it had
            // after loading the character.
            pool.setLocalData(character->name, "");
            pool.setLocalData(character->name, "buy", character->bought);
            pool.setLocalData(character->name, "level", 1);
            character->level = 1;
        }
    }
    const XMLColum* record = pool.findSaveRecord(kGameInfomationRecord);
    if (record == nullptr) {
        pool.setLocalData(kGameInfomationRecord, "");
        greatestLevel = 0;
    } else {
        // Done after the loop because it depends on the bounded levels. A saved 30 with the best
        // character at 12 gives 12; without characters the result is 0.
        const AvataDataInfo* highest = getGreateLevel();
        greatestLevel = std::clamp(readAttributeInt(*record, "greatelevel"), 0, highest ? highest->level : 0);
    }
}

void CharacterInfo::saveGameData(InternalDataPool* pool)
{
    for (const AvataDataInfo* character : avatars) {
        // Ownership is written when true and not taken back here: the buy attribute of a character
        // not bought stays as it is.
        if (character->bought) {
            pool->setLocalData(character->name, "buy", true);
        }
        pool->setLocalData(character->name, "level", character->level);
    }
    pool->setLocalData(kGameInfomationRecord, "greatelevel", greatestLevel);
}

AvataDataInfo* CharacterInfo::getCharacter(int index) const
{
    // Compares the character's own index field, which need not be its position in avatars.
    for (AvataDataInfo* character : avatars) {
        if (character->index == index) {
            return character;
        }
    }
    return nullptr;
}

AvataDataInfo* CharacterInfo::getCharacter(const std::string& name) const
{
    for (AvataDataInfo* character : avatars) {
        if (character->name == name) {
            return character;
        }
    }
    return nullptr;
}

void CharacterInfo::selectCharacter(const std::string& name)
{
    if (AvataDataInfo* character = getCharacter(name)) {
        selected = character;
    }
}

void CharacterInfo::buyCharacter(const std::string& name)
{
    AvataDataInfo* character = getCharacter(name);
    if (character == nullptr) {
        return;
    }
    // The flag is set even without a pool; a later saveGameData then carries it into the record.
    character->bought = true;
    if (InternalDataPool* pool = getDataPool()) {
        pool->setLocalData(character->name, "buy", true);
    }
}

AvataDataInfo* CharacterInfo::getGreateLevel() const
{
    AvataDataInfo* highest = nullptr;
    for (AvataDataInfo* character : avatars) {
        if (highest == nullptr || character->level > highest->level) {
            highest = character;
        }
    }
    return highest;
}

void CharacterInfo::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_CharacterUIInfo::kKind:
        // The message gets the address of the table's own list, not a copy, so it must not be used
        // beyond the table's life.
        messageCast<SI_CharacterUIInfo>(*info).characters = &avatars;
        break;
    case SI_CharacterBuyInfo::kKind:
        buyWithGold(messageCast<SI_CharacterBuyInfo>(*info));
        break;
    case SI_CharacterSelect::kKind:
        answerCharacterSelect(messageCast<SI_CharacterSelect>(*info));
        break;
    case SI_StageUIInfo::kKind:
        fillCharacters(messageCast<SI_StageUIInfo>(*info));
        break;
    case SI_BattleInfo::kKind:
        fillBattleInfo(messageCast<SI_BattleInfo>(*info));
        break;
    case SI_BattleCenterInfo::kKind:
        fillCharacters(messageCast<SI_BattleCenterInfo>(*info));
        break;
    case SI_SlotTableInfo::kKind:
        messageCast<SI_SlotTableInfo>(*info).character = selected;
        break;
    case SI_SlotGuageInfo::kKind:
        fillGuage(messageCast<SI_SlotGuageInfo>(*info));
        break;
    case SI_BattleResultInfo::kKind:
        answerBattleResult(messageCast<SI_BattleResultInfo>(*info));
        break;
    case SI_CampaignDataInfo::kKind:
        fillCampaignData(messageCast<SI_CampaignDataInfo>(*info));
        break;
    case SI_ReviverInfo::kKind:
        fillReviver(messageCast<SI_ReviverInfo>(*info));
        break;
    case SI_CampaignCharSelectUIInfo::kKind:
        fillCampaignCharSelect(messageCast<SI_CampaignCharSelectUIInfo>(*info));
        break;
    case SI_LevelUpInfo::kKind:
        levelUp(messageCast<SI_LevelUpInfo>(*info));
        break;
    default:
        break;
    }
}

void CharacterInfo::answerCharacterSelect(const SI_CharacterSelect& message)
{
    selectCharacter(message.name);
    // selectCharacter keeps the earlier selection for an unknown name; without this test such a
    // message would heal the character selected before. Selecting the same character again does
    // restore its hit points.
    if (selected != nullptr && selected->name == message.name) {
        currentHp = static_cast<float>(selected->hp);
    }
}

void CharacterInfo::answerBattleResult(SI_BattleResultInfo& message)
{
    // One message serves both directions. A stored value below zero is kept as 0, and the next
    // survival battle reads it in fillBattleInfo.
    if (message.write) {
        currentHp = std::max(0.0f, message.value);
    } else {
        message.value = currentHp;
    }
}

void CharacterInfo::fillCampaignData(SI_CampaignDataInfo& message) const
{
    if (selected != nullptr) {
        message.myLevel = selected->level;
        message.myIndex = selected->index;
    }
}

void CharacterInfo::fillReviver(SI_ReviverInfo& message) const
{
    // The player record answers the same message kind with the balances; the two sets of fields do
    // not overlap.
    message.price = reviverCube;
    message.share = reviverHp;
}

void CharacterInfo::fillCampaignCharSelect(SI_CampaignCharSelectUIInfo& message) const
{
    message.characters.assign(avatars.begin(), avatars.end());
    const auto found = std::find(avatars.begin(), avatars.end(), selected);
    message.selectedPosition = found == avatars.end() ? -1 : static_cast<int>(found - avatars.begin());
}

void CharacterInfo::fillCharacters(SI_BattleCharacterInfo& message) const
{
    message.myCharacter = selected;
    if (!message.opponentName.empty()) {
        message.opponent = getCharacter(message.opponentName);
    }
    // -1 means no index was given. Another index overrides the name, even with null when no
    // character has it.
    if (message.opponentIndex != -1) {
        message.opponent = getCharacter(message.opponentIndex);
    }
}

void CharacterInfo::fillBattleInfo(SI_BattleInfo& message) const
{
    // Must run before the hit points are set, since it finds the opponent they are read from.
    fillCharacters(message);
    if (message.mode < 1 || message.mode > 4) {
        return;
    }
    constexpr int kSurvival = 2;
    // Survival goes on with the hit points left from the fight before. A character with 100 that
    // finished on 40 starts mode 2 with 40 and modes 1, 3 and 4 with 100.
    if (message.mode == kSurvival) {
        message.myHp = currentHp;
    } else if (selected != nullptr) {
        message.myHp = static_cast<float>(selected->hp);
    }
    if (message.opponent != nullptr) {
        message.otherHp = static_cast<float>(message.opponent->hp);
    }
}

void CharacterInfo::fillGuage(SI_SlotGuageInfo& message) const
{
    if (selected == nullptr) {
        return;
    }
    // A kind outside 1 to 4 leaves the maximum as it was.
    switch (message.blockKind) {
    case 1:
        message.maximum = selected->needsSlot.physical;
        break;
    case 2:
        message.maximum = selected->needsSlot.magic;
        break;
    case 3:
        message.maximum = selected->needsSlot.defence;
        break;
    case 4:
        message.maximum = selected->needsSlot.skill;
        break;
    default:
        break;
    }
}

void CharacterInfo::buyWithGold(SI_CharacterBuyInfo& message)
{
    // The purchase is settled here: the player record never sees the message.
    message.successMsg();
    // Failure is the default, so each early return below reports it.
    message.success = false;
    AvataDataInfo* character = getCharacter(message.name);
    InternalDataPool* pool = getDataPool();
    GameInfomation* player = pool != nullptr ? pool->getGameInfomation() : nullptr;
    if (player == nullptr) {
        return;
    }
    message.goldAfter = player->getGold();
    if (character == nullptr || character->bought) {
        return;
    }
    message.price = character->buyMoney;
    // spendGold takes nothing when the gold does not suffice, so a character is not marked bought
    // until its price is paid.
    if (!player->spendGold(character->buyMoney)) {
        return;
    }
    buyCharacter(character->name);
    message.goldAfter = player->getGold();
    message.success = true;
}

void CharacterInfo::levelUp(SI_LevelUpInfo& message)
{
    // Settled here: the player record never sees the message.
    message.successMsg();
    message.success = false;
    AvataDataInfo* character = getCharacter(message.characterIndex);
    InternalDataPool* pool = getDataPool();
    GameInfomation* player = pool != nullptr ? pool->getGameInfomation() : nullptr;
    if (player == nullptr) {
        return;
    }
    message.goldAfter = player->getGold();
    if (character == nullptr || character->level >= character->getMaxLevel()) {
        return;
    }
    // The price comes as a long long and is compared before the cast, since a value above INT_MAX
    // would not fit the message's int.
    const long long price = AvataDataInfo::getLevelUpPrice(character->level);
    if (price > INT_MAX) {
        return;
    }
    message.price = static_cast<int>(price);
    if (!player->spendGold(message.price)) {
        return;
    }
    character->level += 1;
    greatestLevel = getGreateLevel()->level;
    // spendGold has already saved the player's record; the new level still has to reach the
    // character's own record and the file.
    saveGameData(pool);
    pool->saveData();
    message.goldAfter = player->getGold();
    message.success = true;
    // True for a tie as well. With a best level of 9, raising another character from 7 to 8
    // reports nothing, and from 8 to 9 reports 9.
    if (greatestLevel == character->level) {
        Tz_GameCenter::shared()->requestLevel(eTz_GameCenter_Type_Report, character->level);
    }

    // The level-up event is queued before the pay-out request, so the quest table's progress
    // stands ahead of the payment.
    auto* event = new SI_QuestSourceInfo(getRegisterID());
    event->addObserveID(eInternalData_QuestInfo);
    event->levelUp = true;
    event->characterLevel = character->level;
    event->characterIndex = character->index;
    pool->addSubjectInfo(event);
    auto* payOut = new SI_Message(getRegisterID());
    payOut->addObserveID(eInternalData_QuestInfo);
    payOut->code = kCodeQuestPayOut;
    pool->addSubjectInfo(payOut);
}

} // namespace qv
