/*
 * Makes plain menu items and reads the attributes shared by the item loaders, which call
 * setItemProperties() from their own setProperties().
 */
#include "Engine/Layout/MenuItemLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItem.h"

namespace gfx {

Node* MenuItemLoader::createNode(LayoutElementReader&) const
{
    return MenuItem::create();
}

void MenuItemLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    setItemProperties(static_cast<MenuItem*>(node), element);
    setSize(node, element);
}

void MenuItemLoader::setItemProperties(MenuItem* item, LayoutElementReader& element)
{
    // An item at the root is refused too, since a null parent casts to null.
    if (dynamic_cast<Menu*>(element.getParent()) == nullptr) {
        element.fail("a menu item must be a child of a Menu");
        return;
    }
    if (const std::optional<std::string> selector = element.getNonEmptyString("selector")) {
        // Only notes the name; the reader attaches the handler after the tree is built.
        element.bindMenuSelector(*selector, item);
    }
    if (const std::optional<bool> enabled = element.getFlag("enabled")) {
        item->setEnabled(*enabled);
    }
}

} // namespace gfx
