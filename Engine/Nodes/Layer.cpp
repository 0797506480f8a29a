/*
 * Gives a node the director's window size, read once at construction; a later change of that size
 * is not followed.
 */
#include "Engine/Nodes/Layer.h"

#include "Engine/Director/Director.h"

namespace gfx {

Layer* Layer::create()
{
    auto* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer()
{
    setContentSize(Director::getInstance()->getWinSize());
}

void Layer::setTouchEnabled(bool enabled)
{
    mTouchEnabled = enabled;
}

} // namespace gfx
