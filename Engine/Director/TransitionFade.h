#pragma once

#include "Engine/Director/TransitionScene.h"

namespace gfx {

// Fades the old scene out to black over the first half, and the new scene in from black over
// the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);

protected:
    void drawScenes(Renderer& renderer, const AffineTransform& parentTransform, Scene* outScene,
                    Scene* inScene) override;

private:
    TransitionFade(float duration, Scene* scene) : TransitionScene(duration, scene) {}
};

} // namespace gfx
