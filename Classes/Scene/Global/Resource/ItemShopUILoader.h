#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/ItemShopUI.h"

namespace qv {

// Makes the root of the layout itemshopui.
class ItemShopUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return ItemShopUI::create(); }
};

} // namespace qv
