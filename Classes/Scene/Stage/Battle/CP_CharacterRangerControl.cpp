/*
 * Launches the Ranger's skill with the current damage, using the attack set's defence effect
 * rather than skillDefence.
 */
#include "Scene/Stage/Battle/CP_CharacterRangerControl.h"

#include "Scene/Stage/Battle/RangerSkill.h"

namespace qv {

void CP_CharacterRangerControl::requestSkill()
{
    launchBehavior(
        RangerSkill::create(otherAvata, this, skillMain.get(), skillSuccess.get(), attackDefence.get(), direction),
        getCurrentDemage());
}

} // namespace qv
