#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Stage/Resource/QuestUI.h"

namespace qv {

// Makes the root of the layout questui.
class QuestUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return QuestUI::create(); }
};

} // namespace qv
