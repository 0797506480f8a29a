/*
 * Keeps up to three images as children and shows one at a time. The overrides of selected,
 * unselected and setEnabled first let MenuItem update its flag, then call showImageForState, which
 * reads those flags; the order matters, since the other way round the previous state's image would
 * show.
 */
#include "Engine/Ui/MenuItemSprite.h"

namespace gfx {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    auto* item = new MenuItemSprite();
    item->autorelease();
    item->setImages(normal, selected, disabled, std::move(callback));
    return item;
}

// Shared by the create functions of this class and MenuItemImage, so both set up their items
// alike.
void MenuItemSprite::setImages(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
}

MenuItemSprite::MenuItemSprite()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(mNormal, image);
    // Runs even when the image is unchanged, so setting the same node again picks up a new size.
    setContentSize(image == nullptr ? Size() : image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(mSelectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(mDisabled, image);
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image)
{
    if (slot == image) {
        return;
    }
    if (slot != nullptr) {
        // The slot's reference keeps the old image alive until it has left the child list.
        removeChild(slot.get());
    }
    slot.reset(image);
    if (image != nullptr) {
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    // A new image may not fit the current state, so visibility is worked out again for all three.
    showImageForState();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showImageForState();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showImageForState();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showImageForState();
}

void MenuItemSprite::showImageForState()
{
    Node* shown = mNormal.get();
    // Disabled outranks selected: a held item that gets disabled shows its disabled image, or the
    // normal one when it has none, never the selected one.
    if (!isEnabled() && mDisabled != nullptr) {
        shown = mDisabled.get();
    } else if (isEnabled() && isSelected() && mSelectedImage != nullptr) {
        shown = mSelectedImage.get();
    }
    for (Node* image : {mNormal.get(), mSelectedImage.get(), mDisabled.get()}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace gfx
