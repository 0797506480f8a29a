/*
 * Draws one scene at a time under a black quad that is opaque at the midpoint, which hides the
 * switch between them.
 */
#include "Engine/Director/TransitionFade.h"

#include "Engine/Render/Renderer.h"

#include <cmath>

namespace gfx {

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    auto* transition = new TransitionFade(duration, scene);
    transition->autorelease();
    return transition;
}

void TransitionFade::drawScenes(Renderer& renderer, const AffineTransform& parentTransform, Scene* outScene,
                                Scene* inScene)
{
    const float progress = getProgress();
    const bool firstHalf = progress < 0.5f;
    Scene* shown = firstHalf ? outScene : inScene;
    if (shown != nullptr) {
        shown->visit(renderer, parentTransform);
    }
    // Black rises to full at the middle and falls away again.
    const float blackness = firstHalf ? progress * 2 : (1 - progress) * 2;
    // Progress stays within 0 to 1, so the result fits a byte: at 0.25 blackness is 0.5, and 127.5
    // rounds to 128. The quad is drawn after the scene in order to cover it.
    const auto alpha = static_cast<std::uint8_t>(std::lround(blackness * 255));
    if (alpha > 0) {
        renderer.drawQuad(nullptr, Quad::solid(parentTransform, Rect(Point(), getContentSize()), {0, 0, 0, alpha}),
                          BlendMode::Alpha);
    }
}

} // namespace gfx
