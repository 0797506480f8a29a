/*
 * Mirrors the sprites directly under a menu button and leaves its other children alone; calling it
 * again changes nothing, since the flip is set, not toggled.
 */
#include "Scene/Global/Resource/ArrowButton.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"

namespace qv {

void pointOtherWay(gfx::MenuItemImage* arrow)
{
    if (arrow == nullptr) {
        return;
    }
    for (const gfx::RefPtr<gfx::Node>& child : arrow->getChildren()) {
        if (auto* sprite = dynamic_cast<gfx::Sprite*>(child.get())) {
            sprite->setFlipX(true);
        }
    }
}

} // namespace qv
