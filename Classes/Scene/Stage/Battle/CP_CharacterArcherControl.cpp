/*
 * Turns one landed skill into several arrows by holding back the finish report and launching the
 * same behavior again.
 */
#include "Scene/Stage/Battle/CP_CharacterArcherControl.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Scene/Stage/Battle/ArcherSkill.h"

#include <algorithm>

namespace qv {

void CP_CharacterArcherControl::requestSkill()
{
    // The counter holds the arrows after the first: an attackCount of 3 gives 2, so two finish
    // calls relaunch and the third reports. A skill that does not land shoots once.
    const FXAnimationInfo* skill = myData.effects.getData("skill");
    // A skill without an arrow count still shoots its one arrow.
    skillCounter = lands && skill != nullptr ? std::max(0, skill->attackCount - 1) : 0;
    launchBehavior(
        ArcherSkill::create(otherAvata, this, skillMain.get(), skillSuccess.get(), attackDefence.get(), direction),
        getCurrentDemage());
}

void CP_CharacterArcherControl::hitAnimation()
{
    if (!isShooting()) {
        CP_CharacterControl::hitAnimation();
    }
}

void CP_CharacterArcherControl::sendActionFinish()
{
    Behavior* arrow = currentBehavior.get();
    if (skillCounter <= 0 || arrow == nullptr || !isShooting()) {
        CP_CharacterControl::sendActionFinish();
        return;
    }
    --skillCounter;
    registerFlight(arrow);
    arrow->start();
    arrow->setEffectCaller(makeEffectCaller(arrow));
}

} // namespace qv
