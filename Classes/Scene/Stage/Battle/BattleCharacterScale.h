#pragma once

namespace qv {

class AvataDataInfoCopy;
class ItemDataInfo;

// How a battle's own copies of the two characters are made ready for the fight; the battle
// control and the battle centre prepare theirs the same way.

// Scales the player's copy to `myLevel` and the opponent's to `otherLevel`; a level below 1 (a
// campaign answer without a map) counts as 1, since scaling below it would weaken a character
// under its own record.
void scaleToLevels(AvataDataInfoCopy& mine, AvataDataInfoCopy& other, int myLevel, int otherLevel);
// Adds what the player's character wears in campaign: a "physical" or "magic" weapon raises that
// damage, a "special" armour the skill damage and a "defence" armour the defence. Either may be
// null.
void wearCampaignItems(AvataDataInfoCopy& mine, const ItemDataInfo* weapon, const ItemDataInfo* armour);

} // namespace qv
