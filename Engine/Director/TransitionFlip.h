#pragma once

#include "Engine/Director/TransitionScene.h"

namespace gfx {

// Turns the old scene away like a card over the first half, and the new scene into view over
// the second: around the canvas's vertical axis (the picture narrows to a vertical line and
// widens again) or its horizontal axis (it flattens to a horizontal line).
class TransitionFlip : public TransitionScene {
public:
    enum class Axis {
        Vertical,   // the flip-Y transition
        Horizontal, // the flip-X transition
    };

    static TransitionFlip* create(float duration, Scene* scene, Axis axis);

    Axis getAxis() const { return mAxis; }

protected:
    void drawScenes(Renderer& renderer, const AffineTransform& parentTransform, Scene* outScene,
                    Scene* inScene) override;

private:
    TransitionFlip(float duration, Scene* scene, Axis axis) : TransitionScene(duration, scene), mAxis(axis) {}

    Axis mAxis;
};

} // namespace gfx
