#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Stage/Resource/MatchUI.h"

namespace qv {

// Makes the root of the layout matchui.
class MatchUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return MatchUI::create(); }
};

} // namespace qv
