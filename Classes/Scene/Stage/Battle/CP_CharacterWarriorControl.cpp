/*
 * Launches the Warrior's skill with the current damage, pairing two skill effects with the attack
 * set's defence effect.
 */
#include "Scene/Stage/Battle/CP_CharacterWarriorControl.h"

#include "Scene/Stage/Battle/WarriorSkill.h"

namespace qv {

void CP_CharacterWarriorControl::requestSkill()
{
    launchBehavior(
        WarriorSkill::create(otherAvata, this, skillMain.get(), skillSuccess.get(), attackDefence.get(), direction),
        getCurrentDemage());
}

} // namespace qv
