/*
 * Sizes each new layer to the runtime's canvas, read once in the constructor, and hands it out
 * autoreleased.
 */
#include "Engine/Nodes/Layer.h"

#include "Engine/Nodes/NodeRuntime.h"

namespace gfx {

Layer* Layer::create()
{
    auto* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer()
{
    setContentSize(NodeRuntime::current().nodeCanvasSize());
}

void Layer::setTouchEnabled(bool enabled)
{
    mTouchEnabled = enabled;
}

} // namespace gfx
