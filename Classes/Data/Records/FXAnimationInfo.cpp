/*
 * Builds one effect record from an XML element, and copies such records. The element name gives
 * the first type; frames come from the element itself and from its successfx and defencefx
 * children, and a name containing "skill" also brings in the battle numbers. Words become action
 * types by substring search, so related spellings map to one type.
 */
#include "Data/Records/FXAnimationInfo.h"

#include "Data/Pool/DataLog.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLColum.h"

namespace qv {

namespace {

bool contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

// The frames of an effect are the children whose element name contains "file".
void readFrames(const XMLColum& holder, VectorWrap<FrameDataInfo>& frames)
{
    for (const XMLColum* child : holder) {
        // The nested successfx and defencefx elements fail this test, so their frames stay out of
        // the effect's own list.
        if (child->getKind() == XMLColum::KIND_ELEMENT && contains(child->getName(), "file")) {
            appendFrame(frames, *child);
        }
    }
}

} // namespace

FXAnimationInfo::FXAnimationInfo(const XMLColum& effect) : name(effect.getName()), type(getType(effect.getName()))
{
    // During construction this virtual call reaches this class's own version, never an override in
    // a derived class.
    initFxAniInfo();
    readFrames(effect, frames);
    if (const XMLColum* success = effect.getColum("successfx")) {
        readFrames(*success, successFrames);
    }
    if (const XMLColum* defence = effect.getColum("defencefx")) {
        readFrames(*defence, defenceFrames);
    }
    if (contains(name, "skill")) {
        readSkill(effect);
    } else {
        attackCount = 1;
    }
}

FXAnimationInfo::FXAnimationInfo(const FXAnimationInfo& other)
    : name(other.name), type(other.type), attackCount(other.attackCount), aniLoop(other.aniLoop), turn(other.turn),
      passType(other.passType), drain(other.drain), dumpDemage(other.dumpDemage), defenceUp(other.defenceUp),
      heal(other.heal)
{
    initFxAniInfo();
    // Each frame is newly allocated, so the two records share none.
    appendFrameCopies(frames, other.frames);
    appendFrameCopies(successFrames, other.successFrames);
    appendFrameCopies(defenceFrames, other.defenceFrames);
}

void FXAnimationInfo::readSkill(const XMLColum& effect)
{
    if (hasAttribute(effect, "attribute")) {
        // Replaces the type taken from the element name; without the attribute that first type
        // stays.
        type = getType(readAttributeString(effect, "attribute"));
    } else {
        logDataError("the skill effect %s has no attribute (its action type)", name.c_str());
    }
    attackCount = readAttributeInt(effect, "attackdcount", attackCount);
    aniLoop = readAttributeInt(effect, "aniroof", aniLoop);
    heal = readAttributeFloat(effect, "heal", heal);
    turn = readAttributeInt(effect, "turn", turn);
    dumpDemage = readAttributeFloat(effect, "dumpdemage", dumpDemage);
    if (hasAttribute(effect, "passtype")) {
        passType = getType(readAttributeString(effect, "passtype"));
    }
    if (hasAttribute(effect, "drain")) {
        drain = getType(readAttributeString(effect, "drain"));
    }
    defenceUp = readAttributeFloat(effect, "defenceup", defenceUp);
}

int FXAnimationInfo::getType(const std::string& word)
{
    // The order decides mixed words: "magicguard" is TYPE_MAGIC, as magic is tested before guard.
    // The search is case-sensitive, so "Magic" gives TYPE_NONE.
    if (contains(word, "attack") || contains(word, "physic")) {
        return TYPE_PHYSICAL;
    }
    if (contains(word, "magic")) {
        return TYPE_MAGIC;
    }
    if (contains(word, "defence") || contains(word, "guard")) {
        return TYPE_DEFENCE;
    }
    return TYPE_NONE;
}

} // namespace qv
