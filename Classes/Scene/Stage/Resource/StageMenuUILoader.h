#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Stage/Resource/StageMenuUI.h"

namespace qv {

// Makes the root of the layout stagemenuui.
class StageMenuUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return StageMenuUI::create(); }
};

} // namespace qv
