#pragma once

#include "Engine/Nodes/Node.h"

namespace gfx {

// A full-canvas node with a touch switch. The switch only records whether the layer takes
// touches: code that routes touches to a layer reads it, and subclasses extend it to switch
// the menus and buttons they hold as well. Off by default.
class Layer : public Node {
public:
    static Layer* create();

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return mTouchEnabled; }

protected:
    Layer();

private:
    bool mTouchEnabled = false;
};

} // namespace gfx
