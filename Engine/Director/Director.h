#pragma once

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Director/Touch.h"
#include "Engine/Nodes/NodeRuntime.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace gfx {

class ActionManager;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
struct Services;

// How the design canvas is fitted to the frame. The game uses only one: the canvas is scaled by
// the larger of the two frame/design ratios and centred, so it fills the frame without borders
// and the excess is cut off.
enum class ResolutionPolicy {
    NoBorder = 1,
};

// The engine's single access point: it runs the scenes and the frame, and owns the scheduler,
// the action manager, the touch and keypad dispatchers, the frame's autorelease pool and the
// services the backend installs (files, textures, fonts, audio, device). The backend lends it a
// renderer, feeds it input and calls `mainLoop` once a frame. Main thread only, except
// `runOnMainThread`.
//
// One frame (`mainLoop(dt)`): the functions queued by other threads run; the action manager
// steps every running action; the scheduler calls the per-frame updates in registration order
// (those two are skipped while paused); a pending scene change takes effect; the autorelease
// pool drains; if a scene has exited in this frame (or a screen went, see
// `releaseUnusedTexturesAfterFrame`), the texture cache drops the textures that nothing but the
// cache holds any more (the old screens' pictures, and atlas pages no picture shown uses); the
// running scene is drawn.
//
// It is the nodes' runtime: they find their action manager, scheduler, textures, fonts and the
// canvas size through it, without depending on it.
class Director final : public NodeRuntime {
public:
    // The director, made on first use.
    static Director* getInstance();
    // Exits and cleans up the running scene, then frees the director with everything it owns.
    // The next getInstance() makes a fresh one (tests do this between cases).
    static void destroyInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Services -----------------------------------------------------------------------------

    // The renderer the running scene is drawn into, lent by the backend (null: nothing drawn).
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return mRenderer; }

    // Files, textures, fonts, audio and the device, installed by the backend (null until then).
    // Replacing them is for start-up; the running scene must not hold textures of the old ones.
    void setServices(std::unique_ptr<Services> services);
    Services* getServices() const { return mServices.get(); }

    Scheduler* getScheduler() const { return mScheduler.get(); }
    ActionManager* getActionManager() const { return mActionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return mTouchDispatcher.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return mKeypadDispatcher.get(); }

    // --- View ---------------------------------------------------------------------------------

    // The frame in pixels: the device screen (or the picture a desktop window shows).
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return mFrameSize; }
    // The canvas the game lays out on, in points. Until set it equals the frame size.
    void setDesignResolutionSize(Size points, ResolutionPolicy policy);
    // The design size in points (the size of every full-screen layer), and the same in pixels
    // at the content scale.
    Size getWinSize() const { return mDesignSize; }
    Size getWinSizeInPixels() const { return mDesignSize * mContentScaleFactor; }
    // Pixels per point of the art (2 for the double-size pictures); textures made from now on
    // take it, so their content size in points is their pixel size divided by it.
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return mContentScaleFactor; }
    // The frame period the game asks for; the backend steps frames at it.
    void setAnimationInterval(double seconds) { mAnimationInterval = seconds; }
    double getAnimationInterval() const { return mAnimationInterval; }

    // Frame pixels (origin top left, y down) to design points (origin bottom left, y up), and
    // back, under the resolution policy.
    Point convertFrameToDesign(Point framePixel) const;
    Point convertDesignToFrame(Point designPoint) const;

    // --- Scenes -------------------------------------------------------------------------------

    // Both ask for `scene` to become the running scene at the end of this frame's updates; a
    // second request before then replaces the first, which is dropped without ever entering.
    // The new scene (or the transition bringing it) enters before the old scene exits, and the
    // new scene then hears `onTransitionFinished` (at once when no transition brings it).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The scene drawn now (a transition while one runs); null before the first frame with one.
    Scene* getRunningScene() const { return mRunningScene.get(); }
    bool isInTransition() const;

    // Holds actions and updates (drawing goes on) until resume; the first frame after resuming
    // steps with dt 0, so time spent away does not land in one frame.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }

    // Asks the program to end: later frames do nothing, and the backend, which watches
    // isEnded(), leaves its loop and calls destroyInstance().
    void end() { mEnded = true; }
    bool isEnded() const { return mEnded; }

    // --- Frame --------------------------------------------------------------------------------

    // Asks the running director to let the texture cache drop what only it holds once this
    // frame's autorelease pool has drained (the next frame's, when asked during drawing or
    // between frames): a screen that went leaves its pictures to the cache alone. Nothing when
    // no director runs; never makes one.
    static void releaseUnusedTexturesAfterFrame();

    void mainLoop(float dt);
    unsigned long getTotalFrames() const { return mTotalFrames; }
    // The processor time of the last frame, measured on the wall clock: its logic (queued
    // functions, actions, updates, scene changes, the autorelease pool) and its drawing.
    struct FrameTimes {
        double logicSeconds = 0;
        double drawSeconds = 0;
    };
    const FrameTimes& getLastFrameTimes() const { return mLastFrameTimes; }

    // Queues `function` to run on the main thread at the start of the next frame, after those
    // queued before it; each runs once. The one member that any thread may call (on the
    // director the main thread has made).
    void runOnMainThread(std::function<void()> function);

    // --- Input from the backend ---------------------------------------------------------------

    // Locations in frame pixels, origin top left. Touches that begin while a transition runs
    // are ignored from began to ended.
    void handleTouchesBegan(const std::vector<TouchPoint>& touches);
    void handleTouchesMoved(const std::vector<TouchPoint>& touches);
    void handleTouchesEnded(const std::vector<TouchPoint>& touches);
    void handleTouchesCancelled(const std::vector<TouchPoint>& touches);
    void handleBackKey();
    void handleMenuKey();

private:
    Director();
    ~Director();

    ActionManager& nodeActions() override { return *mActionManager; }
    Scheduler& nodeScheduler() override { return *mScheduler; }
    TextureCache* nodeTextures() override;
    FontLibrary* nodeFonts() override;
    Size nodeCanvasSize() const override { return mDesignSize; }

    std::vector<TouchPoint> toDesign(const std::vector<TouchPoint>& touches) const;
    void updateRendererView();
    // Finishes a transition whose time is up (or any, when `cutShort`): the old scene exits and
    // the scene it brought becomes the running one.
    void completeTransition(bool cutShort);
    void switchToNextScene();
    // Drops the textures that only the texture cache still holds.
    void releaseUnusedTextures();
    void drawFrame();
    void runQueuedFunctions();

    // Declared before the pool so that objects the pool frees as the director ends may still ask
    // for it (releaseUnusedTexturesAfterFrame).
    bool mReleaseUnusedTextures = false; // at the end of this frame's logic
    // Declared first so that it is destroyed last: everything below may autorelease.
    AutoreleasePool mPool;

    std::unique_ptr<Services> mServices;
    Renderer* mRenderer = nullptr; // lent by the backend

    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<ActionManager> mActionManager;
    std::unique_ptr<TouchDispatcher> mTouchDispatcher;
    std::unique_ptr<KeypadDispatcher> mKeypadDispatcher;

    RefPtr<Scene> mRunningScene;
    RefPtr<Scene> mNextScene;

    Size mFrameSize{384, 568};
    Size mDesignSize{384, 568};
    bool mDesignSizeSet = false;
    float mContentScaleFactor = 1;
    double mAnimationInterval = 1.0 / 60;

    bool mPaused = false;
    bool mNextDeltaIsZero = false;
    bool mEnded = false;
    unsigned long mTotalFrames = 0;
    FrameTimes mLastFrameTimes;

    std::mutex mQueuedFunctionsMutex;
    std::vector<std::function<void()>> mQueuedFunctions; // guarded by mQueuedFunctionsMutex
};

} // namespace gfx
