#pragma once

#include "Data/Records/AIInfo.h"
#include "Data/Records/AnimationInfo.h"
#include "Data/Records/DemageInfo.h"
#include "Data/Records/FXAnimationInfo.h"
#include "Data/Records/NeedsSlotInfo.h"
#include "Kernel/MapWrap.h"

#include <string>

namespace qv {

class XMLParser;

// One character of the game (a playable and enemy avatar): what its character file says, plus
// the player's ownership and level from the save. Owned by the character table; battle and
// screens read it, or work on an AvataDataInfoCopy of it.
class AvataDataInfo {
public:
    AvataDataInfo() { initAvataData(); }
    AvataDataInfo(const AvataDataInfo&) = delete;
    AvataDataInfo& operator=(const AvataDataInfo&) = delete;
    virtual ~AvataDataInfo() { destroyAvataData(); }

    virtual void initAvataData() {}
    virtual void destroyAvataData() {}
    // Reads a character file; false when it is missing, damaged or has no `info` element (the
    // record is then unusable).
    virtual bool loadFile(const char* path);
    // The same from a parsed document.
    bool loadDocument(const XMLParser& document);

    // The highest level this character may reach: the price of the next level-up and every
    // scaled stat still fit an int there.
    int getMaxLevel() const;
    // The gold price of a level-up from `level`: level x (level - 1) x 200 + 500.
    static long long getLevelUpPrice(int level);
    // The picture that stands for the character on the screens: the first frame of its "idle"
    // animation (empty when it has none).
    std::string getIdlePicture() const;

    int index = -1;          // the character number (items, campaign maps and quests name it)
    std::string name;        // its identifier: the name of its save record, never shown
    std::string displayName; // the name players read (attribute displayname; the identifier when absent)
    int buyMoney = 0;        // gold price to unlock it
    std::string skillName;
    std::string questName;   // how quest texts name it
    int hp = 0;
    int defence = 0;
    int level = 1;
    bool bought = false;
    NeedsSlotInfo needsSlot;
    DemageInfo demage;
    AIInfo aiBase;           // the opponent's profile at all times
    AIInfo aiLevel;          // added, times the player's level
    AIInfo aiRound;          // added, times the round
    AIInfo aiStage;          // added, times the survival fight count
    MapWrap<std::string, AnimationInfo> animations;  // by animation name
    MapWrap<std::string, FXAnimationInfo> effects;   // by effect name

protected:
    // Makes this record a deep copy of `other`.
    void copyFrom(const AvataDataInfo& other);
};

} // namespace qv
