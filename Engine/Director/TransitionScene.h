#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Scene.h"

#include <utility>

namespace gfx {

// A scene that brings another one in over a set time, drawing the scene it replaces and the
// incoming one as it sees fit. The director drives it: entering the transition enters the
// incoming scene at once (it is the new scene from then on), the replaced scene keeps running
// until the time is up, then it exits and the incoming scene takes the transition's place.
class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return mInScene.get(); }
    float getDuration() const { return mDuration; }
    // Within a microsecond, so 30 frames of 1/60 s finish a 0.5 s transition.
    bool isFinished() const { return mElapsed + 1e-6 >= mDuration; }

    // --- Used by the director -----------------------------------------------------------------

    // The scene being replaced (null when the transition brings the first scene).
    void setOutScene(Scene* scene) { mOutScene.reset(scene); }
    // Hands the replaced scene over (for it to exit) and forgets it.
    RefPtr<Scene> takeOutScene() { return std::exchange(mOutScene, nullptr); }
    void advance(float dt) { mElapsed += dt; }

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    TransitionScene(float duration, Scene* inScene);

    // 0 at the start, 1 at the end.
    float getProgress() const;
    // Draws the two scenes at the current progress (the outgoing one may be null).
    virtual void drawScenes(Renderer& renderer, const AffineTransform& parentTransform, Scene* outScene,
                            Scene* inScene) = 0;

private:
    float mDuration;
    double mElapsed = 0;
    RefPtr<Scene> mInScene;
    RefPtr<Scene> mOutScene;
};

} // namespace gfx
