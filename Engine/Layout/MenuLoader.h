#pragma once

#include "Engine/Layout/LayerLoader.h"

namespace gfx {

// The loader of the class "Menu": the layer that holds menu items and gives them touches. Its
// touch switch is on unless "touch" says otherwise.
class MenuLoader : public LayerLoader {
protected:
    Layer* createLayer() const override;
};

} // namespace gfx
