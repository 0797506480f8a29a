#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/MainMenu/Resource/DailyUI.h"

namespace qv {

// Makes the root of the layout dailyui.
class DailyUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return DailyUI::create(); }
};

} // namespace qv
