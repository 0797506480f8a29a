/*
 * Splits the given colour into the node's colour and opacity, then fills the content rectangle
 * with one quad that has no texture.
 */
#include "Engine/Nodes/LayerColor.h"

#include "Engine/Render/Renderer.h"

namespace gfx {

LayerColor* LayerColor::create(Color4B color)
{
    auto* layer = new LayerColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    LayerColor* layer = create(color);
    // Replaces the canvas size that the base constructor has already set.
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor(Color4B color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform)
{
    // The displayed value includes a cascading parent's opacity; at zero no quad is submitted.
    const std::uint8_t opacity = getDisplayedOpacity();
    if (opacity > 0) {
        renderer.drawQuad(nullptr, Quad::solid(transform, Rect(Point(), getContentSize()), {getDisplayedColor(), opacity}),
                          BlendMode::Alpha);
    }
}

} // namespace gfx
