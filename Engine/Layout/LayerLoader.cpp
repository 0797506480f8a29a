/*
 * Makes the layer through an overridable hook, then applies its size and touch switch.
 */
#include "Engine/Layout/LayerLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Layout/LayoutReader.h"

namespace gfx {

Layer* LayerLoader::createLayer() const
{
    return Layer::create();
}

Node* LayerLoader::createNode(LayoutElementReader&) const
{
    return createLayer();
}

void LayerLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    setSize(node, element, &LayoutReader::kCanvasSize);
    if (const std::optional<bool> touch = element.getFlag("touch")) {
        // The cast holds because createNode is final and returns what createLayer made.
        static_cast<Layer*>(node)->setTouchEnabled(*touch);
    }
}

} // namespace gfx
