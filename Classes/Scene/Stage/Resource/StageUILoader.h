#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Stage/Resource/StageUI.h"

namespace qv {

// Makes the root of the layout stageui.
class StageUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return StageUI::create(); }
};

} // namespace qv
