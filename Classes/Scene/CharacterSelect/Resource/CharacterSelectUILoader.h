#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"

namespace qv {

// Makes the root of the layout characterselectui.
class CharacterSelectUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return CharacterSelectUI::create(); }
};

} // namespace qv
