#pragma once

#include "Engine/Layout/NodeLoader.h"
#include "Engine/Nodes/Layer.h"

namespace gfx {

// The loader of the class "Layer", and the base of the loaders of the other layers: colour
// layers, menus and the screens. A layer is as large as the layout canvas unless its "size"
// says otherwise, and "touch" sets its touch switch.
//
// A screen's loader derives from it and only makes the screen object:
//
//     class MainUILoader : public gfx::LayerLoader {
//     protected:
//         gfx::Layer* createLayer() const override { return MainUI::create(); }
//     };
class LayerLoader : public NodeLoader {
protected:
    // The layer to fill in, autoreleased: a plain Layer here.
    virtual Layer* createLayer() const;

    Node* createNode(LayoutElementReader& element) const final;
    void setProperties(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
