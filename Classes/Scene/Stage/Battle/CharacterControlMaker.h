#pragma once

#include <string>

namespace qv {

class AvataDataInfoCopy;
class AvataEntity;
class CP_CharacterControl;

// Makes the class control for a fighter: the class is the first of Warrior, Archer, Magician,
// Pikeman, Wizard, Ranger, Priest, Sorcerer, Gradiater and Warlock that its data's name contains,
// on the left (the player) or the right (the opponent). Null for a name of no class. The caller
// hands the new control to the command pool.
CP_CharacterControl* createCharacterControl(bool leftSide, AvataEntity* myAvata, AvataEntity* otherAvata,
                                            const AvataDataInfoCopy& myData, const AvataDataInfoCopy& otherData);

// The class a character's name names (0 Warrior .. 9 Warlock, in the order above), or -1.
int characterClassOf(const std::string& name);

} // namespace qv
