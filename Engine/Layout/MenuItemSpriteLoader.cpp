/*
 * Makes menu items whose looks are nodes written in the file. The item is created without images,
 * because these are child elements; loadChildren() sorts the children into image slots and
 * ordinary children, then hands the images over together at the end.
 */
#include "Engine/Layout/MenuItemSpriteLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Ui/MenuItemSprite.h"

#include <array>

namespace gfx {

namespace {

// The order fixes the slots in loadChildren(): 0 is normal, 1 selected, 2 disabled.
constexpr std::array<const char*, 3> kImageElements = {"normal", "selected", "disabled"};

} // namespace

Node* MenuItemSpriteLoader::createNode(LayoutElementReader&) const
{
    return MenuItemSprite::create(nullptr);
}

void MenuItemSpriteLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    setItemProperties(static_cast<MenuItem*>(node), element);
}

void MenuItemSpriteLoader::loadChildren(Node* node, LayoutElementReader& element) const
{
    auto* item = static_cast<MenuItemSprite*>(node);
    std::array<RefPtr<Node>, kImageElements.size()> images;
    for (const LayoutElement& child : element.getElement().children) {
        std::size_t slot = 0;
        while (slot < kImageElements.size() && child.name != kImageElements[slot]) {
            ++slot;
        }
        // No name matched, as with a <Sprite> child, which leaves slot at 3.
        if (slot == kImageElements.size()) {
            if (!addChildElement(item, child, element)) {
                return;
            }
            continue;
        }
        if (images[slot] != nullptr) {
            element.fail("has two <" + child.name + "> images");
            return;
        }
        if (!child.attributes.empty() || child.children.size() != 1) {
            element.fail("<" + child.name + "> must hold exactly one node and have no attributes");
            return;
        }
        // Held here, not added as a child, until the setters below take it.
        images[slot] = element.buildChild(child.children.front(), item);
        if (images[slot] == nullptr) {
            return;
        }
    }
    // Checked after the loop because the image elements may come in any order.
    if (images[0] == nullptr) {
        element.fail("needs a <normal> image");
        return;
    }
    item->setNormalImage(images[0].get());
    // Null when the file gives no such image.
    item->setSelectedImage(images[1].get());
    item->setDisabledImage(images[2].get());
}

} // namespace gfx
