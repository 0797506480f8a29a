/*
 * Launches the Warlock's skill with the current damage and the skill's own main and success
 * effects.
 */
#include "Scene/Stage/Battle/CP_CharacterWarlockControl.h"

#include "Scene/Stage/Battle/WarlockSkill.h"

namespace qv {

void CP_CharacterWarlockControl::requestSkill()
{
    launchBehavior(WarlockSkill::create(otherAvata, this, skillMain.get(), skillSuccess.get(), direction),
                   getCurrentDemage());
}

} // namespace qv
