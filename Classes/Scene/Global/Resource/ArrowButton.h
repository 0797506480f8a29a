#pragma once

namespace gfx {
class MenuItemImage;
}

namespace qv {

// One arrow picture serves a screen's "left:" and "right:" buttons: the right one's pictures are
// turned to point the other way (nothing when the layout has no such button).
void pointOtherWay(gfx::MenuItemImage* arrow);

} // namespace qv
