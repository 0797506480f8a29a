/*
 * Makes the sprite from its picture, then applies the mirroring and blending attributes that are
 * present; an absent one leaves the sprite as created.
 */
#include "Engine/Layout/SpriteLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Nodes/Sprite.h"

namespace gfx {

Node* SpriteLoader::createNode(LayoutElementReader& element) const
{
    const std::optional<std::string> picture = element.getPicture("picture");
    // Must come before the choice below: a failed read gives null, while a merely absent picture
    // still gives an empty sprite.
    if (element.failed()) {
        return nullptr;
    }
    return picture ? Sprite::create(*picture) : Sprite::create();
}

void SpriteLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    auto* sprite = static_cast<Sprite*>(node);
    if (const std::optional<bool> flip = element.getFlag("flipX")) {
        sprite->setFlipX(*flip);
    }
    if (const std::optional<bool> flip = element.getFlag("flipY")) {
        sprite->setFlipY(*flip);
    }
    // The choice comes back as an index into this list, so its order must match the test below.
    if (const std::optional<std::size_t> blend = element.getChoice("blend", {"alpha", "additive"})) {
        sprite->setBlendMode(*blend == 0 ? BlendMode::Alpha : BlendMode::Additive);
    }
}

} // namespace gfx
