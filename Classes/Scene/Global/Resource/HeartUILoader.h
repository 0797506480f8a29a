#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/HeartUI.h"

namespace qv {

// Makes the root of the layout heartui.
class HeartUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return HeartUI::create(); }
};

} // namespace qv
