#pragma once

#include "Engine/Base/RefPtr.h"
#include "Resource/Entity/Entities/Entity.h"

namespace qv {

class InvenDataInfo;

// What one character wears on the campaign character screen: the item in each of its two slots
// (weapons of kind "attack" or "magic", armours of kind "armor") with the icon that shows it.
// The items belong to the item table; the icons are the screen's.
struct EquipInfo {
    InvenDataInfo* weapon = nullptr;
    gfx::RefPtr<Entity> weaponIcon;
    InvenDataInfo* armor = nullptr;
    gfx::RefPtr<Entity> armorIcon;
};

} // namespace qv
