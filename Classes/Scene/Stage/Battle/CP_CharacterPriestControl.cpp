/*
 * Launches the Priest's skill with its damage negated, so a skill damage of 30 travels as -30.
 */
#include "Scene/Stage/Battle/CP_CharacterPriestControl.h"

#include "Scene/Stage/Battle/PriestSkill.h"

namespace qv {

void CP_CharacterPriestControl::requestSkill()
{
    launchBehavior(PriestSkill::create(otherAvata, this, skillMain.get(), magicSuccess.get(), direction),
                   -getCurrentDemage());
}

} // namespace qv
