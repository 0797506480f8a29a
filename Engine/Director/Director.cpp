/*
 * Drives the game one frame at a time through mainLoop: queued functions, actions, scheduled
 * updates, transition progress, scene switching, pool clearing, texture release, then drawing.
 * replaceScene only records a request; the change happens at one point of the frame, where
 * switchToNextScene and completeTransition keep the enter, exit and cleanup calls in order. View
 * sizes and content scale are stored here and forwarded, so the renderer and the services may be
 * set before or after them. Work from other threads enters through the mutex-guarded queue of
 * runOnMainThread.
 */
#include "Engine/Director/Director.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Engine/Director/Services.h"
#include "Engine/Director/TouchDispatcher.h"
#include "Engine/Director/TransitionScene.h"
#include "Engine/Nodes/ActionManager.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Viewport.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace gfx {

namespace {
// The one director. Read from other threads by runOnMainThread, hence atomic.
std::atomic<Director*> gInstance{nullptr};

// Handed to install beside the instance; calling it creates the director when there is none.
NodeRuntime* makeNodeRuntime()
{
    return Director::getInstance();
}
} // namespace

Director* Director::getInstance()
{
    Director* director = gInstance.load();
    if (director == nullptr) {
        director = new Director();
        gInstance.store(director);
        install(director, &makeNodeRuntime);
    }
    return director;
}

void Director::destroyInstance()
{
    Director* director = gInstance.load();
    if (director == nullptr) {
        return;
    }
    // The scenes leave while the director is whole: their exits still reach it.
    director->mNextScene = nullptr;
    // Cutting the transition short exits the outgoing scene and leaves the incoming one in
    // mRunningScene, where the block below ends it.
    if (director->isInTransition()) {
        director->completeTransition(true);
    }
    if (RefPtr<Scene> scene = std::exchange(director->mRunningScene, nullptr)) {
        scene->onExit();
        scene->cleanup();
    }
    // Emptied before the deletion, so destructors of autoreleased objects still find a whole
    // director.
    director->mPool.clear();
    delete director;
    gInstance.store(nullptr);
    install(nullptr, &makeNodeRuntime);
}

Director::Director()
    : mScheduler(std::make_unique<Scheduler>()),
      mActionManager(std::make_unique<ActionManager>()),
      mTouchDispatcher(std::make_unique<TouchDispatcher>()),
      mKeypadDispatcher(std::make_unique<KeypadDispatcher>())
{
}

Director::~Director() = default;

// --- Services ----------------------------------------------------------------------------------

void Director::setRenderer(Renderer* renderer)
{
    mRenderer = renderer;
    updateRendererView();
}

void Director::setServices(std::unique_ptr<Services> services)
{
    mServices = std::move(services);
    // A cache that arrives after the scale was set receives it here; setContentScaleFactor covers
    // the opposite order.
    if (mServices != nullptr && mServices->textureCache != nullptr) {
        mServices->textureCache->setContentScale(mContentScaleFactor);
    }
}

TextureCache* Director::nodeTextures()
{
    return mServices != nullptr ? mServices->textureCache.get() : nullptr;
}

FontLibrary* Director::nodeFonts()
{
    return mServices != nullptr ? mServices->fonts.get() : nullptr;
}

// --- View --------------------------------------------------------------------------------------

void Director::setFrameSize(Size pixels)
{
    mFrameSize = pixels;
    // Until a design size is set, points equal pixels: a 1280x720 frame gives a 1280x720 design
    // size.
    if (!mDesignSizeSet) {
        mDesignSize = pixels;
    }
    updateRendererView();
}

void Director::setDesignResolutionSize(Size points, ResolutionPolicy)
{
    mDesignSize = points;
    mDesignSizeSet = true;
    updateRendererView();
}

void Director::setContentScaleFactor(float scale)
{
    mContentScaleFactor = scale;
    if (mServices != nullptr && mServices->textureCache != nullptr) {
        mServices->textureCache->setContentScale(scale);
    }
}

Point Director::convertFrameToDesign(Point framePixel) const
{
    return Viewport(mDesignSize, mFrameSize, mFrameSize).frameToDesign(framePixel);
}

Point Director::convertDesignToFrame(Point designPoint) const
{
    return Viewport(mDesignSize, mFrameSize, mFrameSize).getDesignToOutput().apply(designPoint);
}

void Director::updateRendererView()
{
    if (mRenderer != nullptr) {
        mRenderer->setView(mDesignSize, mFrameSize);
    }
}

// --- Scenes ------------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    // The running scene stays untouched until mainLoop has finished its updates, so a scene can
    // ask for its own replacement from its update. A later request in the same frame overrides an
    // earlier one.
    mNextScene.reset(scene);
}

bool Director::isInTransition() const
{
    // A transition is itself the running scene while it lasts, so the type tells the state; with
    // no running scene this is false.
    return dynamic_cast<TransitionScene*>(mRunningScene.get()) != nullptr;
}

void Director::pause()
{
    mPaused = true;
}

void Director::resume()
{
    if (mPaused) {
        mPaused = false;
        // The next dt may span the pause; stepping that one frame by zero keeps actions and
        // updates from jumping ahead.
        mNextDeltaIsZero = true;
    }
}

void Director::completeTransition(bool cutShort)
{
    // Callers must have checked that the running scene is a transition, since the cast does not.
    // This reference keeps it alive after mRunningScene changes, until its own exit and cleanup
    // are done.
    RefPtr<TransitionScene> transition(static_cast<TransitionScene*>(mRunningScene.get()));
    if (RefPtr<Scene> outgoing = transition->takeOutScene()) {
        outgoing->onExit();
        outgoing->cleanup();
        mReleaseUnusedTextures = true;
    }
    RefPtr<Scene> incoming(transition->getInScene());
    // Set before the calls below, so code they reach already sees the incoming scene as the
    // running one.
    mRunningScene = incoming;
    // The transition alone: the incoming scene is not its child and stays entered.
    transition->onExit();
    transition->cleanup();
    // When cut short, the incoming scene is about to be replaced or ended itself, so it is not
    // told that it has settled.
    if (!cutShort) {
        incoming->onTransitionFinished();
    }
}

void Director::switchToNextScene()
{
    // Emptied first, so a replaceScene call made by the callbacks below survives as a request for
    // the next frame.
    RefPtr<Scene> next = std::exchange(mNextScene, nullptr);
    // Ending a running transition early makes `previous` below its incoming scene rather than the
    // transition.
    if (isInTransition()) {
        completeTransition(true);
    }
    RefPtr<Scene> previous = std::exchange(mRunningScene, next);
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // The replaced scene runs on under the transition and exits when it ends.
        transition->setOutScene(previous.get());
        transition->onEnter();
        return;
    }
    // The new scene enters while the old one is still entered and alive; `previous` is null for
    // the first scene.
    next->onEnter();
    if (previous != nullptr) {
        previous->onExit();
        previous->cleanup();
        mReleaseUnusedTextures = true;
    }
    next->onTransitionFinished();
}

// --- Frame -------------------------------------------------------------------------------------

void Director::mainLoop(float dt)
{
    if (mEnded) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    runQueuedFunctions();
    // Pausing stops actions, scheduled updates and transition progress; queued functions, scene
    // switches and drawing go on.
    if (!mPaused) {
        const float step = mNextDeltaIsZero ? 0.0f : dt;
        mNextDeltaIsZero = false;
        mActionManager->update(step);
        mScheduler->update(step);
        if (auto* transition = dynamic_cast<TransitionScene*>(mRunningScene.get())) {
            transition->advance(step);
        }
    }
    // Looked up again because the updates have run, and outside the pause check, so a finished
    // transition completes even while paused.
    if (auto* transition = dynamic_cast<TransitionScene*>(mRunningScene.get()); transition && transition->isFinished()) {
        completeTransition(false);
    }
    // Comes after the completion, so a request made in a transition's last frame replaces the
    // incoming scene, which has already been told it finished.
    if (mNextScene != nullptr) {
        switchToNextScene();
    }
    // The pool goes first: an autoreleased object can still hold a texture until its reference is
    // dropped.
    mPool.clear();
    // Reading the flag also resets it, so several requests in one frame cause a single release.
    if (std::exchange(mReleaseUnusedTextures, false)) {
        releaseUnusedTextures();
    }
    const Clock::time_point drawn = Clock::now();
    drawFrame();
    mLastFrameTimes.logicSeconds = std::chrono::duration<double>(drawn - start).count();
    mLastFrameTimes.drawSeconds = std::chrono::duration<double>(Clock::now() - drawn).count();
    ++mTotalFrames;
}

void Director::releaseUnusedTexturesAfterFrame()
{
    // Loads the pointer instead of calling getInstance, so asking for a release does not create a
    // director.
    if (Director* director = gInstance.load()) {
        director->mReleaseUnusedTextures = true;
    }
}

void Director::releaseUnusedTextures()
{
    if (mServices != nullptr && mServices->textureCache != nullptr) {
        mServices->textureCache->removeUnusedTextures();
    }
}

void Director::drawFrame()
{
    if (mRenderer == nullptr) {
        return;
    }
    mRenderer->beginFrame();
    if (mRunningScene != nullptr) {
        mRunningScene->visit(*mRenderer, AffineTransform::identity());
    }
    mRenderer->endFrame();
}

void Director::runOnMainThread(std::function<void()> function)
{
    std::lock_guard lock(mQueuedFunctionsMutex);
    mQueuedFunctions.push_back(std::move(function));
}

void Director::runQueuedFunctions()
{
    // Swapped out under the lock and run without it, so a queued function can call runOnMainThread
    // without deadlock; what it adds runs next frame.
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard lock(mQueuedFunctionsMutex);
        functions.swap(mQueuedFunctions);
    }
    for (const auto& function : functions) {
        function();
    }
}

// --- Input -------------------------------------------------------------------------------------

std::vector<TouchPoint> Director::toDesign(const std::vector<TouchPoint>& touches) const
{
    std::vector<TouchPoint> converted = touches;
    for (TouchPoint& touch : converted) {
        touch.location = convertFrameToDesign(touch.location);
    }
    return converted;
}

void Director::handleTouchesBegan(const std::vector<TouchPoint>& touches)
{
    // New touches are dropped during a transition, while moves, ends and cancels still pass, so a
    // touch begun earlier can finish.
    if (!isInTransition()) {
        mTouchDispatcher->touchesBegan(toDesign(touches));
    }
}

void Director::handleTouchesMoved(const std::vector<TouchPoint>& touches)
{
    mTouchDispatcher->touchesMoved(toDesign(touches));
}

void Director::handleTouchesEnded(const std::vector<TouchPoint>& touches)
{
    mTouchDispatcher->touchesEnded(toDesign(touches));
}

void Director::handleTouchesCancelled(const std::vector<TouchPoint>& touches)
{
    mTouchDispatcher->touchesCancelled(toDesign(touches));
}

void Director::handleBackKey()
{
    mKeypadDispatcher->dispatchBackKey();
}

void Director::handleMenuKey()
{
    mKeypadDispatcher->dispatchMenuKey();
}

} // namespace gfx
