/*
 * Supplies an opaque white LayerColor for the base loader to fill in.
 */
#include "Engine/Layout/LayerColorLoader.h"

#include "Engine/Nodes/LayerColor.h"

namespace gfx {

Layer* LayerColorLoader::createLayer() const
{
    return LayerColor::create(Color4B(Color3B::WHITE, 255));
}

} // namespace gfx
