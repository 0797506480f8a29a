/*
 * Turns a rectangle in a node's own space into four transformed corners of one colour, ready to be
 * queued by a renderer.
 */
#include "Engine/Render/Renderer.h"

#include <utility>

namespace gfx {

Quad Quad::make(const AffineTransform& nodeToWorld, const Rect& local, const Rect& texCoords, Color4B color,
                bool flipX, bool flipY)
{
    float left = texCoords.getMinX(), right = texCoords.getMaxX();
    // Texture coordinates grow downwards, so the quad's top shows the rectangle's top row.
    float top = texCoords.getMinY(), bottom = texCoords.getMaxY();
    // Mirroring swaps texture coordinates and leaves positions alone: a range of 0.25 to 0.5 then
    // runs from 0.5 to 0.25, left to right.
    if (flipX) {
        std::swap(left, right);
    }
    if (flipY) {
        std::swap(top, bottom);
    }
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{nodeToWorld.apply(Point(x, y)), Point(u, v), color};
    };
    return Quad{corner(local.getMinX(), local.getMinY(), left, bottom),
                corner(local.getMaxX(), local.getMinY(), right, bottom),
                corner(local.getMinX(), local.getMaxY(), left, top),
                corner(local.getMaxX(), local.getMaxY(), right, top)};
}

Quad Quad::solid(const AffineTransform& nodeToWorld, const Rect& local, Color4B color)
{
    // Every corner gets texture coordinate (0, 0), which has no effect without a texture.
    return make(nodeToWorld, local, Rect(0, 0, 0, 0), color);
}

} // namespace gfx
