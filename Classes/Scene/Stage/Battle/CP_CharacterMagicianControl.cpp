/*
 * Runs the confusion as a turn counter plus a pair of codes. requestSkill sets the counter, the
 * arrival of the behavior announces the confused side and starts the looping effect, and the turn
 * steps count down to clearConfusion. The counter is therefore already above 0 before the effect
 * shows.
 */
#include "Scene/Stage/Battle/CP_CharacterMagicianControl.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/MagicianSkill.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"

namespace qv {

namespace {

constexpr float kEffectDrop = 10.0f;   // below the top of the confused avatar

} // namespace

void CP_CharacterMagicianControl::requestSkill()
{
    if (lands) {
        const FXAnimationInfo* skill = myData.effects.getData("skill");
        // The extra 1 covers the turn of the cast: with turn 2 the counter starts at 3, is 2 and 1
        // in the next two turns, and the third step clears it.
        skillCounter = (skill != nullptr ? skill->turn : 0) + 1;
    }
    launchBehavior(MagicianSkill::create(otherAvata, this, skillMain.get(), magicSuccess.get(), direction),
                   getCurrentDemage());
}

void CP_CharacterMagicianControl::reciverMyBehavior(Behavior* behavior, CP_CharacterControl* other)
{
    CP_CharacterControl::reciverMyBehavior(behavior, other);
    if (myBlockType != kBlockSkill || !lands) {
        return;
    }
    hideEffect(skillSuccess.get());
    // The codes name the sides as the player sees them, so a Magician on the left confuses the
    // other side.
    sendCode(isLeft() ? kCodeOtherSideConfused : kCodeMySideConfused, SI_CommandProcess::kEveryCommandKind);
    if (otherAvata != nullptr) {
        showEffect(skillSuccess.get(), otherAvata, 0.0f, heightOf(otherAvata) - kEffectDrop, false, false);
    }
}

int CP_CharacterMagicianControl::updateCommandSource(float dt)
{
    if (skillCounter > 0) {
        advanceEffect(skillSuccess.get(), dt);
    }
    return 0;
}

void CP_CharacterMagicianControl::nextTurnStep()
{
    const int before = skillCounter--;
    if (before <= 1) {
        skillCounter = 0;
        // Only a confusion that ran ends; a Magician that confused nobody stays quiet.
        if (before == 1) {
            clearConfusion();
        }
    }
}

void CP_CharacterMagicianControl::resetStep()
{
    // Read before the counter is zeroed, so that a reset sends the clear code only when a
    // confusion was being counted.
    const bool confusing = skillCounter > 0;
    skillCounter = 0;
    if (confusing) {
        clearConfusion();
    }
}

void CP_CharacterMagicianControl::clearConfusion()
{
    sendCode(isLeft() ? kCodeOtherSideClear : kCodeMySideClear, SI_CommandProcess::kEveryCommandKind);
    hideEffect(skillSuccess.get());
}

void CP_CharacterMagicianControl::answerCheatBlockCheck(SI_CheatBlockCheck* check)
{
    // At 1 the coming step ends the confusion, so only 2 or more reaches into the next turn.
    if (skillCounter > 1) {
        (isLeft() ? check->otherConfused : check->myConfused) = true;
    }
}

} // namespace qv
