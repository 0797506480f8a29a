#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/HelpUI.h"

namespace qv {

// Makes the root of the layout helpui.
class HelpUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return HelpUI::create(); }
};

} // namespace qv
