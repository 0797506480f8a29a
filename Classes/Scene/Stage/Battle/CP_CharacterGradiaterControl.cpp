/*
 * Keeps the skill as a turn counter, which requestSkill sets before the launch and each next turn
 * lowers. Hits pass through takenDemage, which reads the counter and replays the shield. The skill
 * itself is launched with 0 damage.
 */
#include "Scene/Stage/Battle/CP_CharacterGradiaterControl.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/GradiaterSkill.h"

namespace qv {

void CP_CharacterGradiaterControl::requestSkill()
{
    if (lands || otherActionCode == kBlockDefence) {
        const FXAnimationInfo* skill = myData.effects.getData("skill");
        skillCounter = skill != nullptr ? skill->turn : 0;
    }
    launchBehavior(GradiaterSkill::create(otherAvata, this, skillMain.get(), defenceSuccess.get(), direction), 0.0f);
}

int CP_CharacterGradiaterControl::updateCommandSource(float dt)
{
    advanceEffect(skillMain.get(), dt);
    return 0;
}

float CP_CharacterGradiaterControl::takenDemage(float demage)
{
    if (skillCounter < 1) {
        return demage;
    }
    if (myAvata != nullptr) {
        showEffect(skillMain.get(), myAvata, 0.0f, heightOf(myAvata) * 0.5f, direction.x < 0.0f, true);
    }
    const FXAnimationInfo* skill = myData.effects.getData("skill");
    // With defenceUp 0.25 a hit of 40 becomes 30; without a skill entry it stays 40.
    return demage * (1.0f - (skill != nullptr ? skill->defenceUp : 0.0f));
}

void CP_CharacterGradiaterControl::nextTurnStep()
{
    // Starting from 2, the steps give 1, 0 and then -1; only that third step puts it back to 0 and
    // hides the shield.
    if (--skillCounter < 0) {
        skillCounter = 0;
        hideEffect(skillMain.get());
    }
}

void CP_CharacterGradiaterControl::resetStep()
{
    skillCounter = 0;
    hideEffect(skillMain.get());
}

} // namespace qv
