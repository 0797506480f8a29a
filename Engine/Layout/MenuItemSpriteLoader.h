#pragma once

#include "Engine/Layout/MenuItemLoader.h"

namespace gfx {

// The loader of the class "MenuItemSprite": an item shown by nodes of any class, given as the
// one element inside each of its image elements <normal> (needed), <selected> and <disabled>.
// The images sit at the item's bottom left whatever their own position; the item's size is the
// normal image's. Other child elements are ordinary children drawn with the item.
class MenuItemSpriteLoader : public MenuItemLoader {
protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;
    void loadChildren(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
