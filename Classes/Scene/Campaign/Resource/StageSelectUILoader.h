#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Campaign/Resource/StageSelectUI.h"

namespace qv {

// Makes the root of the layout stageselectui.
class StageSelectUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return StageSelectUI::create(); }
};

} // namespace qv
