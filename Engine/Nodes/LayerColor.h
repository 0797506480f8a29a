#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Nodes/Layer.h"

namespace gfx {

// A layer filled with one colour at the node's colour and opacity (the colour's alpha is the
// starting opacity): dimmers behind pop-ups, flashes, covers.
class LayerColor : public Layer {
public:
    // As large as the canvas.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    explicit LayerColor(Color4B color);
};

} // namespace gfx
