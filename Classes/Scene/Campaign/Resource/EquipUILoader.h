#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Campaign/Resource/EquipUI.h"

namespace qv {

// Makes the root of the layout equipui.
class EquipUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return EquipUI::create(); }
};

} // namespace qv
