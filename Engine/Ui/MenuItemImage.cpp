/*
 * Loads up to three pictures as sprites and hands them to the sprite-based item, which does the
 * rest.
 */
#include "Engine/Ui/MenuItemImage.h"

#include "Engine/Nodes/Sprite.h"

namespace gfx {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback)
{
    Sprite* normal = Sprite::create(normalFile);
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    // An empty name means no image for that state, while a name that fails to load fails the whole
    // item, before anything is allocated for it.
    if (normal == nullptr || (!selectedFile.empty() && selected == nullptr) ||
        (!disabledFile.empty() && disabled == nullptr)) {
        return nullptr;
    }
    auto* item = new MenuItemImage();
    item->autorelease();
    item->setImages(normal, selected, disabled, std::move(callback));
    return item;
}

} // namespace gfx
