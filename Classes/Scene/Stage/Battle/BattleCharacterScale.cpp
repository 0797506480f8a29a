/*
 * Adjusts the two character copies in place, so the caller's objects carry the result: levels go
 * through levelUp, and each worn item raises at most one value.
 */
#include "Scene/Stage/Battle/BattleCharacterScale.h"

#include "Data/Pool/DataLog.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Records/ItemDataInfo.h"

namespace qv {

void scaleToLevels(AvataDataInfoCopy& mine, AvataDataInfoCopy& other, int myLevel, int otherLevel)
{
    // Loops over the parameters' addresses so that a correction reaches the levelUp calls below:
    // an otherLevel of 0 is logged and becomes 1.
    for (int* level : {&myLevel, &otherLevel}) {
        if (*level < 1) {
            logDataError("battle: level %d is no level, 1 is used", *level);
            *level = 1;
        }
    }
    mine.levelUp(myLevel);
    other.levelUp(otherLevel);
}

void wearCampaignItems(AvataDataInfoCopy& mine, const ItemDataInfo* weapon, const ItemDataInfo* armour)
{
    if (weapon != nullptr) {
        if (weapon->upType == "physical") {
            // The cast drops any fraction, so an upValue of 12.7 adds 12.
            mine.demage.physical += static_cast<int>(weapon->upValue);
        } else if (weapon->upType == "magic") {
            mine.demage.magic += static_cast<int>(weapon->upValue);
        }
    }
    if (armour != nullptr) {
        if (armour->upType == "special") {
            mine.demage.skill += static_cast<int>(armour->upValue);
        } else if (armour->upType == "defence") {
            mine.defence += static_cast<int>(armour->upValue);
        }
    }
}

} // namespace qv
