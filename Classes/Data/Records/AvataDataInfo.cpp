/*
 * Fills a character record from its XML file and answers questions derived from it. `loadFile`
 * parses and passes the document to `loadDocument`, where only a missing `info` element is a
 * failure; other gaps are logged or leave the defaults standing. The level limit is worked out
 * from the price formula and the loaded stats, so it means something only after loading.
 * `copyFrom` rebuilds the animation and effect maps with new objects, so that two records do not
 * share them.
 */
#include "Data/Records/AvataDataInfo.h"

#include "Data/Pool/DataLog.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {

// A gauge needs at least one block: a smaller count would divide by zero in the board and the
// opponent's AI.
int readNeeds(const XMLColum& needs, const char* kind, const std::string& character)
{
    const int count = readAttributeInt(needs, kind);
    if (count < 1) {
        logDataError("%s needs %d %s blocks; 1 is used", character.c_str(), count, kind);
        return 1;
    }
    return count;
}

// Leaves `into` untouched when the ai element or the situation is missing; in a fresh record that
// is a profile of zeros, which adds no blocks.
void readProfile(const XMLColum* ai, const char* situation, AIInfo& into)
{
    if (ai == nullptr) {
        return;
    }
    if (const XMLColum* profile = ai->getColum(situation)) {
        into = AIInfo(*profile);
    }
}

} // namespace

bool AvataDataInfo::loadFile(const char* path)
{
    XMLParser document;
    if (document.loadFile(path) != XMLParser::LoadResult::Loaded) {
        logDataError("cannot read the character file %s", path);
        return false;
    }
    return loadDocument(document);
}

bool AvataDataInfo::loadDocument(const XMLParser& document)
{
    const XMLColum* info = document.getColum("info");
    if (info == nullptr) {
        logDataError("a character file has no info element");
        return false;
    }
    // The present index is the fallback, so a number set before loading survives a file that gives
    // none.
    index = readAttributeInt(*info, "index", index);
    name = readAttributeString(*info, "name");
    displayName = readAttributeString(*info, "displayname");
    if (displayName.empty()) {
        displayName = name;
    }
    skillName = readAttributeString(*info, "skillname");
    questName = readAttributeString(*info, "questname");
    buyMoney = readAttributeInt(*info, "buymoney");
    bought = readAttributeBool(*info, "buy");
    hp = readAttributeInt(*info, "hp");
    defence = readAttributeInt(*info, "defence");

    if (const XMLColum* damage = document.getColum("demage")) {
        demage.physical = readAttributeInt(*damage, "physical");
        demage.magic = readAttributeInt(*damage, "magic");
        demage.skill = readAttributeInt(*damage, "skill");
    }
    const XMLColum* needs = document.getColum("needsslot");
    if (needs == nullptr) {
        logDataError("%s has no needsslot element; every gauge needs 1 block", name.c_str());
        // The same floor of 1 that `readNeeds` applies to a single count, for the same reason.
        needsSlot = NeedsSlotInfo{1, 1, 1, 1};
    } else {
        needsSlot.physical = readNeeds(*needs, "physical", name);
        needsSlot.magic = readNeeds(*needs, "magic", name);
        needsSlot.skill = readNeeds(*needs, "skill", name);
        needsSlot.defence = readNeeds(*needs, "defence", name);
    }

    if (const XMLColum* body = document.getColum("ani")) {
        // The element names become the keys, and `getIdlePicture` depends on one of them being
        // "idle".
        for (const XMLColum* animation : *body) {
            if (animation->getKind() == XMLColum::KIND_ELEMENT) {
                animations.insertData(animation->getName(), new AnimationInfo(*animation));
            }
        }
    }
    const XMLColum* ai = document.getColum("ai");
    readProfile(ai, "base", aiBase);
    readProfile(ai, "level", aiLevel);
    readProfile(ai, "round", aiRound);
    readProfile(ai, "stage", aiStage);
    if (const XMLColum* fx = document.getColum("fx")) {
        for (const XMLColum* effect : *fx) {
            if (effect->getKind() == XMLColum::KIND_ELEMENT) {
                effects.insertData(effect->getName(), new FXAnimationInfo(*effect));
            }
        }
    }
    return true;
}

// Takes the lowest of the limits set by the price and by each positive stat. The price alone
// allows level 3277: it costs 2,147,090,900 there, while level 3278 would cost 2,148,401,200, more
// than an int holds.
int AvataDataInfo::getMaxLevel() const
{
    // Highest level whose level-up price still fits an int.
    int highest = 1;
    // The price only rises with the level from 1 on, so the first one that does not fit ends the
    // search. It is computed in 64 bits, so the comparison sees the true value.
    while (getLevelUpPrice(highest + 1) <= INT_MAX) {
        ++highest;
    }
    for (const int stat : {hp, defence, demage.physical, demage.magic, demage.skill}) {
        // A stat of zero or less sets no upper limit, and zero would also break the division
        // below.
        if (stat > 0) {
            // stat + stat x 0.1 x level <= INT_MAX
            const long long fits = static_cast<long long>((static_cast<double>(INT_MAX) / stat - 1.0) * 10.0);
            // A stat of 10,000,000 gives (214.748 - 1) x 10, cut to 2137, and so lowers the limit
            // from 3277. Stats below about 6.5 million leave it alone. The floor of 1 keeps the
            // starting level valid even for a stat close to INT_MAX.
            highest = static_cast<int>(std::min<long long>(highest, std::max<long long>(fits, 1)));
        }
    }
    return highest;
}

std::string AvataDataInfo::getIdlePicture() const
{
    const AnimationInfo* idle = animations.getData("idle");
    const FrameDataInfo* first = idle != nullptr ? idle->frames.getData(0) : nullptr;
    return first != nullptr ? first->file : std::string();
}

// Level 1 costs 500, level 2 costs 900 and level 3 costs 1700. The level is widened before
// multiplying because `getMaxLevel` also asks for prices beyond the int range.
long long AvataDataInfo::getLevelUpPrice(int level)
{
    const long long l = level;
    return l * (l - 1) * 200 + 500;
}

// Assignment is deleted, so fields are copied one by one, and a new field must be added here or
// copies will lack it. `other` must be a different record: its maps are read after this record's
// own have been emptied.
void AvataDataInfo::copyFrom(const AvataDataInfo& other)
{
    index = other.index;
    name = other.name;
    displayName = other.displayName;
    buyMoney = other.buyMoney;
    skillName = other.skillName;
    questName = other.questName;
    hp = other.hp;
    defence = other.defence;
    level = other.level;
    bought = other.bought;
    needsSlot = other.needsSlot;
    demage = other.demage;
    aiBase = other.aiBase;
    aiLevel = other.aiLevel;
    aiRound = other.aiRound;
    aiStage = other.aiStage;
    animations.allDeleteData();
    // Each animation is cloned rather than shared, since every record owns the objects in its
    // maps.
    for (const auto& [key, animation] : other.animations) {
        animations.insertData(key, new AnimationInfo(*animation));
    }
    effects.allDeleteData();
    for (const auto& [key, effect] : other.effects) {
        effects.insertData(key, new FXAnimationInfo(*effect));
    }
}

} // namespace qv
