#pragma once

#include "Engine/Layout/LayerLoader.h"

namespace gfx {

// The loader of the class "LayerColor": a layer filled with its colour at its opacity (the
// common attributes "color" and "opacity"; white and opaque unless they say otherwise).
class LayerColorLoader : public LayerLoader {
protected:
    Layer* createLayer() const override;
};

} // namespace gfx
