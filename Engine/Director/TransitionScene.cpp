/*
 * Enters the incoming scene along with the transition and turns elapsed time into progress for the
 * subclasses' drawing.
 */
#include "Engine/Director/TransitionScene.h"

#include <algorithm>

namespace gfx {

TransitionScene::TransitionScene(float duration, Scene* inScene) : mDuration(duration), mInScene(inScene)
{
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    mInScene->onEnter();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    drawScenes(renderer, parentTransform, mOutScene.get(), mInScene.get());
}

float TransitionScene::getProgress() const
{
    // Testing isFinished first also keeps a zero duration from reaching the division.
    return isFinished() ? 1.0f : static_cast<float>(std::clamp(mElapsed / mDuration, 0.0, 1.0));
}

} // namespace gfx
