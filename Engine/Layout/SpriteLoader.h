#pragma once

#include "Engine/Layout/NodeLoader.h"

namespace gfx {

// The loader of the class "Sprite": the picture "picture" (none: an empty sprite that shows
// nothing until the game gives it a texture), mirrored by "flipX" / "flipY", blended by "blend"
// ("alpha" or "additive"). Its size is its picture's.
class SpriteLoader : public NodeLoader {
protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
