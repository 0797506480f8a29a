#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/MainMenu/Resource/MainUI.h"

namespace qv {

// Makes the root of the layout mainui.
class MainUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return MainUI::create(); }
};

} // namespace qv
