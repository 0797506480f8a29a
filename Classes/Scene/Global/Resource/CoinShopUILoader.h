#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/CoinShopUI.h"

namespace qv {

// Makes the root of the layout coinshopui.
class CoinShopUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return CoinShopUI::create(); }
};

} // namespace qv
