#pragma once

#include "Scene/Stage/Battle/CP_CharacterControl.h"

namespace qv {

// A class control on one side of the battle: the player's (left) or the opponent's (right). The
// two sides of a class differ only in the direction they fight in and the kinds they address.
template <typename ClassControl, bool kLeftSide>
class CharacterSide final : public ClassControl {
public:
    CharacterSide(AvataEntity* myAvata, AvataEntity* otherAvata, const AvataDataInfoCopy& myData,
                  const AvataDataInfoCopy& otherData)
        : ClassControl(myAvata, otherAvata, myData, otherData)
    {
        this->initCommand(kLeftSide);
    }
};

} // namespace qv
