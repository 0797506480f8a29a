#pragma once

#include "Engine/Ui/MenuItemSprite.h"

#include <string>

namespace gfx {

// A menu item whose images are sprites of picture files (found through the search paths).
class MenuItemImage : public MenuItemSprite {
public:
    // `selectedFile` and `disabledFile` may be empty. Null when a named picture cannot be
    // loaded (the texture cache logs which).
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile = "",
                                 const std::string& disabledFile = "", Callback callback = nullptr);

private:
    MenuItemImage() = default;
};

} // namespace gfx
