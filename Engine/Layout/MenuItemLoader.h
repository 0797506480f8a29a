#pragma once

#include "Engine/Layout/NodeLoader.h"

namespace gfx {

class MenuItem;

// The loader of the class "MenuItem" (an item whose look is its children, sized by "size"), and
// the base of the loaders of image and sprite items. Every item names its handler with
// "selector" (resolved by the root's menu-selector hook) and may start disabled with
// enabled="false". An item must be a child of a Menu, or no touch could ever reach it.
class MenuItemLoader : public NodeLoader {
protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;

    // What every kind of item has: the menu it sits in, its selector, its enabled switch.
    static void setItemProperties(MenuItem* item, LayoutElementReader& element);
};

} // namespace gfx
