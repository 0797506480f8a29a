#pragma once

#include "Engine/Layout/NodeLoader.h"

namespace gfx {

// The loader of the class "ControlButton": a stand-alone button with the background pictures
// "normal", "highlighted" (while held) and "disabled", which become its children. Its size is
// the normal picture's unless "size" says otherwise (a button with no picture needs one). It
// names its handler with "selector" (resolved by the root's control-selector hook), which runs
// when a touch lifts inside it, and may start disabled with enabled="false".
class ControlButtonLoader : public NodeLoader {
protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
