/*
 * Makes menu items from pictures, which are read before the item exists because create() takes all
 * three at once.
 */
#include "Engine/Layout/MenuItemImageLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Ui/MenuItemImage.h"

namespace gfx {

Node* MenuItemImageLoader::createNode(LayoutElementReader& element) const
{
    const std::optional<std::string> normal = element.requirePicture("normal");
    const std::optional<std::string> selected = element.getPicture("selected");
    const std::optional<std::string> disabled = element.getPicture("disabled");
    // A missing normal picture must stop here, as it is dereferenced below.
    if (element.failed()) {
        return nullptr;
    }
    return MenuItemImage::create(*normal, selected.value_or(""), disabled.value_or(""));
}

void MenuItemImageLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    // Reads no "size", unlike the base class.
    setItemProperties(static_cast<MenuItem*>(node), element);
}

} // namespace gfx
