/*
 * Draws one scene at a time, squashed about the canvas centre; the switch comes at the midpoint,
 * where the picture has no width or height left.
 */
#include "Engine/Director/TransitionFlip.h"

#include <cmath>
#include <numbers>

namespace gfx {

TransitionFlip* TransitionFlip::create(float duration, Scene* scene, Axis axis)
{
    auto* transition = new TransitionFlip(duration, scene, axis);
    transition->autorelease();
    return transition;
}

void TransitionFlip::drawScenes(Renderer& renderer, const AffineTransform& parentTransform, Scene* outScene,
                                Scene* inScene)
{
    const float progress = getProgress();
    Scene* shown = progress < 0.5f ? outScene : inScene;
    if (shown == nullptr) {
        return;
    }
    // The width (or height) the turning card shows: cos of its angle, 0° to 180°.
    const auto squash = static_cast<float>(std::abs(std::cos(progress * std::numbers::pi)));
    const Point centre(getContentSize().width / 2, getContentSize().height / 2);
    // Scaling happens with the centre moved to the origin, so the centre stays put: at squash 0.5
    // a canvas 480 wide spans 120 to 360.
    const AffineTransform squashed = AffineTransform::translation(centre.x, centre.y)
                                         .concat(mAxis == Axis::Vertical ? AffineTransform::scale(squash, 1)
                                                                         : AffineTransform::scale(1, squash))
                                         .concat(AffineTransform::translation(-centre.x, -centre.y));
    shown->visit(renderer, parentTransform.concat(squashed));
}

} // namespace gfx
