/*
 * Chooses a fighter's control class by looking for a class word in the character's name. A table
 * pairs each word with a maker function, and the position found in the table is both the public
 * class number and the index of the maker to call.
 */
#include "Scene/Stage/Battle/CharacterControlMaker.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Scene/Stage/Battle/CP_CharacterArcherControl.h"
#include "Scene/Stage/Battle/CP_CharacterGradiaterControl.h"
#include "Scene/Stage/Battle/CP_CharacterMagicianControl.h"
#include "Scene/Stage/Battle/CP_CharacterPikemanControl.h"
#include "Scene/Stage/Battle/CP_CharacterPriestControl.h"
#include "Scene/Stage/Battle/CP_CharacterRangerControl.h"
#include "Scene/Stage/Battle/CP_CharacterSorcererControl.h"
#include "Scene/Stage/Battle/CP_CharacterWarlockControl.h"
#include "Scene/Stage/Battle/CP_CharacterWarriorControl.h"
#include "Scene/Stage/Battle/CP_CharacterWizardControl.h"

#include <array>

namespace qv {

namespace {

using Maker = CP_CharacterControl* (*)(bool, AvataEntity*, AvataEntity*, const AvataDataInfoCopy&,
                                       const AvataDataInfoCopy&);

// CharacterSide takes the side as a template argument, fixed at compile time, so the run-time flag
// has to branch between two separate types.
template <typename Class>
CP_CharacterControl* make(bool leftSide, AvataEntity* myAvata, AvataEntity* otherAvata,
                          const AvataDataInfoCopy& myData, const AvataDataInfoCopy& otherData)
{
    if (leftSide) {
        return new CharacterSide<Class, true>(myAvata, otherAvata, myData, otherData);
    }
    return new CharacterSide<Class, false>(myAvata, otherAvata, myData, otherData);
}

struct CharacterClass {
    const char* word;
    Maker maker;
};

// In the order the names are tried.
constexpr std::array<CharacterClass, 10> kClasses{{
    {"Warrior", &make<CP_CharacterWarriorControl>},
    {"Archer", &make<CP_CharacterArcherControl>},
    {"Magician", &make<CP_CharacterMagicianControl>},
    {"Pikeman", &make<CP_CharacterPikemanControl>},
    {"Wizard", &make<CP_CharacterWizardControl>},
    {"Ranger", &make<CP_CharacterRangerControl>},
    {"Priest", &make<CP_CharacterPriestControl>},
    {"Sorcerer", &make<CP_CharacterSorcererControl>},
    {"Gradiater", &make<CP_CharacterGradiaterControl>},
    {"Warlock", &make<CP_CharacterWarlockControl>},
}};

} // namespace

int characterClassOf(const std::string& name)
{
    // Finds the word anywhere in the name, with case respected, and the first match in table order
    // wins: "DarkWizard" gives 4, "Warrior Priest" gives 0, "wizard" gives -1. Reordering the
    // table changes the numbers returned.
    for (int i = 0; i < static_cast<int>(kClasses.size()); ++i) {
        if (name.find(kClasses[i].word) != std::string::npos) {
            return i;
        }
    }
    return -1;
}

CP_CharacterControl* createCharacterControl(bool leftSide, AvataEntity* myAvata, AvataEntity* otherAvata,
                                            const AvataDataInfoCopy& myData, const AvataDataInfoCopy& otherData)
{
    const int index = characterClassOf(myData.name);
    // A name without a class word yields null, so callers must check the result. Only myData picks
    // the class; the opponent's data is just passed on.
    if (index < 0) {
        return nullptr;
    }
    return kClasses[index].maker(leftSide, myAvata, otherAvata, myData, otherData);
}

} // namespace qv
