/*
 * Sends the opponent's behaviors back. requestSkill launches a behavior that carries no damage;
 * while it lands, an arriving behavior gets the base handling first and is then turned round and
 * put back in flight. reciverActionEffect decides when the action is over.
 */
#include "Scene/Stage/Battle/CP_CharacterSorcererControl.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/SorcererSkill.h"

namespace qv {

void CP_CharacterSorcererControl::requestSkill()
{
    launchBehavior(SorcererSkill::create(otherAvata, this, skillMain.get(), direction), 0.0f);
}

void CP_CharacterSorcererControl::reciverOtherBehavior(Behavior* behavior, CP_CharacterControl* attacker)
{
    // The base handling comes first because it must see the behavior before its direction and
    // damage change.
    CP_CharacterControl::reciverOtherBehavior(behavior, attacker);
    if (myBlockType != kBlockSkill || !lands || behavior->isRetired()) {
        return;
    }
    const FXAnimationInfo* skill = myData.effects.getData("skill");
    behavior->reverse(otherAvata, this);
    behavior->launched = true;
    behavior->done = false;
    // With dumpDemage 0.5 a damage of 40 returns as 20; without a skill entry it returns as 0.
    behavior->demage *= skill != nullptr ? skill->dumpDemage : 0.0f;
    registerFlight(behavior);
    if (behavior->behaviorType != Behavior::kTypeDefence) {
        behavior->setEffectCaller(makeEffectCaller(behavior));
    }
}

void CP_CharacterSorcererControl::reciverActionEffect(void* requester, void* ended)
{
    if (myActionCode != kBlockDefence) {
        CP_CharacterControl::reciverActionEffect(requester, ended);
        return;
    }
    const auto* behavior = static_cast<Behavior*>(ended);
    bool finished = false;
    // A landed skill finishes here only when the effect of an attack-type behavior ends.
    if (behavior != nullptr && behavior->behaviorType == Behavior::kTypeAttack && lands) {
        finished = true;
    } else if (myBlockType != kBlockSkill) {
        // An ordinary defence against magic or a skill does not finish on this branch.
        finished = otherActionCode == kBlockNone || otherActionCode == kBlockAttack || otherActionCode == kBlockDefence;
    } else {
        finished = !lands;
    }
    if (finished) {
        sendActionFinish();
    }
}

} // namespace qv
