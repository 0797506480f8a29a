#pragma once

#include "Data/Pool/GameDataObserve.h"
#include "Data/Records/AvataDataInfo.h"
#include "Kernel/VectorWrap.h"

#include <string>

namespace qv {

class SI_BattleCharacterInfo;
class SI_BattleInfo;
class SI_BattleResultInfo;
class SI_CampaignCharSelectUIInfo;
class SI_CampaignDataInfo;
class SI_CharacterBuyInfo;
class SI_CharacterSelect;
class SI_LevelUpInfo;
class SI_ReviverInfo;
class SI_SlotGuageInfo;
class SubjectInfo;

// Data table 2: every character of the game, read from characterinfo.sm and one file per
// character; the player's ownership and level of each, kept in one save record per character;
// the character picked for battle and its hit points carried between survival fights; the price
// and effect of a revival. Answers the character screens and the battle's questions.
class CharacterInfo : public GameDataObserve {
public:
    CharacterInfo();
    ~CharacterInfo() override;

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override;
    void processObserve(SubjectInfo* info) override;

    // The first character with this index or name, or null.
    AvataDataInfo* getCharacter(int index) const;
    AvataDataInfo* getCharacter(const std::string& name) const;
    // Makes the first character of that name the selected one; nothing for an unknown name.
    void selectCharacter(const std::string& name);
    // Marks the character bought and writes its save record (the price is charged by the caller).
    void buyCharacter(const std::string& name);
    // The character with the highest level, the first of equals; null without characters.
    AvataDataInfo* getGreateLevel() const;

    const VectorWrap<AvataDataInfo>& getAvatars() const { return avatars; }
    AvataDataInfo* getSelected() const { return selected; }
    float getCurrentHp() const { return currentHp; }
    int getReviverCube() const { return reviverCube; }
    float getReviverHp() const { return reviverHp; }
    int getGreatestLevel() const { return greatestLevel; }

    // Whether a text can name a character: it becomes the element name of a save record, so it must
    // be a plain XML name that no other record or text of the save file uses.
    static bool isValidCharacterName(const std::string& name);
    // Whether a text of the roster can name a character file: a plain base name, no folders.
    static bool isValidFileName(const std::string& name);

private:
    void loadRoster(InternalDataPool& pool);
    void loadSaveRecords(InternalDataPool& pool);
    // Fills the two characters of a battle message: the selected one, and the opponent by name,
    // then by index when the message gives one.
    void fillCharacters(SI_BattleCharacterInfo& message) const;
    void fillBattleInfo(SI_BattleInfo& message) const;
    void fillGuage(SI_SlotGuageInfo& message) const;
    void buyWithGold(SI_CharacterBuyInfo& message);
    void levelUp(SI_LevelUpInfo& message);
    // Selects the character named, restoring its full hit points when it becomes the selected one.
    void answerCharacterSelect(const SI_CharacterSelect& message);
    // Stores the hit points left after a fight, or reports them.
    void answerBattleResult(SI_BattleResultInfo& message);
    void fillCampaignData(SI_CampaignDataInfo& message) const;
    void fillReviver(SI_ReviverInfo& message) const;
    void fillCampaignCharSelect(SI_CampaignCharSelectUIInfo& message) const;

    VectorWrap<AvataDataInfo> avatars;   // in roster order
    AvataDataInfo* selected = nullptr;   // one of the avatars
    float currentHp = 0.0f;
    int reviverCube = 0;                 // cube price of a revival
    float reviverHp = 0.0f;              // share of the hit points a revival restores
    int greatestLevel = 0;
};

} // namespace qv
