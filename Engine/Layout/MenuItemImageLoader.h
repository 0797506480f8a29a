#pragma once

#include "Engine/Layout/MenuItemLoader.h"

namespace gfx {

// The loader of the class "MenuItemImage": an item shown by the pictures "normal", "selected"
// (while held) and "disabled", which become its sprite children. Its size is the normal
// picture's.
class MenuItemImageLoader : public MenuItemLoader {
protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
