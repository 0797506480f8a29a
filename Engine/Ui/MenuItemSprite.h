#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Ui/MenuItem.h"

namespace gfx {

// A menu item that looks like a picture: its normal image, its selected image while held (if it
// has one) and its disabled image while disabled (if it has one). The images are its children
// (placed at its bottom left), its content size is the normal image's, and its colour and
// opacity pass to the images, so fading the item fades the button.
class MenuItemSprite : public MenuItem {
public:
    // `selected` and `disabled` may be null.
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = nullptr);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return mNormal.get(); }
    Node* getSelectedImage() const { return mSelectedImage.get(); }
    Node* getDisabledImage() const { return mDisabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite();

    void setImages(Node* normal, Node* selected, Node* disabled, Callback callback);

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    // Shows the one image that fits the item's state.
    void showImageForState();

    RefPtr<Node> mNormal;
    RefPtr<Node> mSelectedImage;
    RefPtr<Node> mDisabled;
};

} // namespace gfx
