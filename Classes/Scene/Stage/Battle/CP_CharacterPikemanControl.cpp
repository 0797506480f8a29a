/*
 * Turns a landed skill into a series of later bleeds. requestSkill arms the counter, and each next
 * turn lowers it and bleeds if it stood at 2 or more. A reset drops the counter and the effect
 * together.
 */
#include "Scene/Stage/Battle/CP_CharacterPikemanControl.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/PikemanSkill.h"

#include <algorithm>

namespace qv {

namespace {

constexpr float kBleedOffset = 10.0f;   // towards the Pikeman, from the opponent's centre

} // namespace

void CP_CharacterPikemanControl::requestSkill()
{
    if (lands) {
        const FXAnimationInfo* skill = myData.effects.getData("skill");
        // With turn 2 the counter starts at 3: the next two steps find 3 and 2 and bleed, the
        // third finds 1 and just zeroes it.
        skillCounter = (skill != nullptr ? skill->turn : 0) + 1;
    }
    launchBehavior(
        PikemanSkill::create(otherAvata, this, skillMain.get(), attackSuccess.get(), attackDefence.get(), direction),
        getCurrentDemage());
}

int CP_CharacterPikemanControl::updateCommandSource(float dt)
{
    advanceEffect(skillSuccess.get(), dt);
    return 0;
}

float CP_CharacterPikemanControl::bleedDemage() const
{
    // Skill 30 against defence 12 gives 18; against defence 40 it gives 0, because a negative
    // value would heal.
    return static_cast<float>(std::max(0, myData.demage.skill - otherData.defence));
}

void CP_CharacterPikemanControl::nextTurnStep()
{
    const int before = skillCounter;
    --skillCounter;
    if (before >= 2) {
        bleed();
    } else {
        skillCounter = 0;
    }
}

void CP_CharacterPikemanControl::resetStep()
{
    skillCounter = 0;
    hideEffect(skillSuccess.get());
}

void CP_CharacterPikemanControl::bleed()
{
    if (otherAvata != nullptr) {
        showEffect(skillSuccess.get(), otherAvata, -direction.x * kBleedOffset, heightOf(otherAvata) * 0.5f,
                   direction.x >= 0.0f, true);
    }
    // The report goes out even when the bleed is 0, with no action code and no block type.
    sendDemage(otherAvata, myAvata, bleedDemage(), 0, 0);
}

} // namespace qv
