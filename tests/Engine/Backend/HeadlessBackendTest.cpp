/*
 * Drives the engine without a window and checks what comes out: pixels, frame steps, call order,
 * dispatched touches and keys, and recorded or played-back input. A test builds a backend over a
 * temporary folder, launches a RecordingDelegate where it needs the game's side, steps frames by
 * hand and compares the collected lists with the expected ones. Backend and tests meet in the
 * Director singleton, whose scheduler and dispatchers are given addresses of the tests' local
 * objects. Those objects must be taken out again before they go out of scope.
 */
#include "Engine/Backend/HeadlessBackend.h"

#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Backend/ApplicationDelegate.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/Updatable.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Engine/Director/Services.h"
#include "Engine/Director/TouchDispatcher.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"
#include "Backend/InputRecorder.h"
#include "Support/PixelMatchers.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gfx {
namespace {

using test::pixelIs;

// The game's side as the backend sees it: notes each call, and on launch fits a 100 x 150
// canvas to the frame at the given content scale and runs `scene`.
class RecordingDelegate : public ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override
    {
        calls.push_back("launch");
        Director* director = Director::getInstance();
        // With the 200 x 300 frame of configFor both ratios are 2 (200 / 100 and 300 / 150), so
        // NoBorder crops nothing and one design point is exactly two frame pixels.
        director->setDesignResolutionSize({100, 150}, ResolutionPolicy::NoBorder);
        director->setContentScaleFactor(2);
        if (makeScene) {
            director->runWithScene(makeScene());
        }
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void applicationWillTerminate() override { calls.push_back("terminate"); }

    // Must be set before launch to have an effect; left empty, launch runs no scene.
    std::function<Scene*()> makeScene;
    // Tests declare the delegate before the backend, so this list can still be read after the
    // backend is destroyed.
    std::vector<std::string> calls;
};

// The frame is twice the delegate's canvas each way, which the pixel and touch figures in the
// tests rely on. With offscreen false the backend has no renderer, and getRenderer() returns null.
HeadlessBackend::Config configFor(const test::TempFolder& folder, bool offscreen)
{
    HeadlessBackend::Config config;
    config.frameSize = {200, 300};
    config.resourceRoot = folder.path();
    config.writablePath = folder.path("save");
    config.offscreen = offscreen;
    return config;
}

// The size is in pixels, not points, and the colour has red in its highest byte and alpha in its
// lowest: 0xFF0000FF is opaque red. Each sprite of testScene passes its own cache key.
Sprite* spriteOf(unsigned rgba, int widthPixels, int heightPixels, const std::string& key)
{
    Texture* texture = Director::getInstance()->getServices()->textureCache->addImage(
        Image::filled(widthPixels, heightPixels, rgba), key);
    return Sprite::createWithTexture(texture);
}

// Dark blue canvas; an opaque red square, a half-transparent white one tinted green, a bar
// turned upright, an additive glow and a hidden sprite.
Scene* testScene()
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 128, 255}));

    Sprite* red = spriteOf(0xFF0000FF, 20, 20, "red"); // 10 x 10 points at scale 2
    // Positions name the sprite's centre in points with y upwards, so this one is centred on frame
    // pixel (20 x 2, (150 - 20) x 2) = (40, 260).
    red->setPosition(20, 20);
    scene->addChild(red);

    Sprite* faded = spriteOf(0xFFFFFFFF, 20, 20, "white");
    faded->setColor({0, 255, 0});
    // White times the tint is pure green. At 128 / 255 over blue 128 it leaves green 128 and blue
    // 128 x 127 / 255, about 64, hence the probe's 0x008040FF.
    faded->setOpacity(128);
    faded->setPosition(60, 20);
    scene->addChild(faded);

    Sprite* bar = spriteOf(0xFFFFFFFF, 80, 8, "bar"); // 40 x 4 points
    // Turned upright the bar covers x 48 to 52 and y 80 to 120 in points, which is columns 96 to
    // 104 and rows 60 to 140 of the frame. Unturned it would cover columns 60 to 140, where a
    // probe at (70, 100) expects background.
    bar->setRotation(90);
    bar->setPosition(50, 100);
    scene->addChild(bar);

    Sprite* glow = spriteOf(0x640000FF, 20, 20, "glow");
    // Additive blending keeps what lies below: red 0x64 over blue 0x80 gives 0x640080FF, where
    // normal blending would have lost the blue.
    glow->setBlendMode(BlendMode::Additive);
    glow->setPosition(80, 60);
    scene->addChild(glow);

    Sprite* hidden = spriteOf(0xFFFF00FF, 20, 20, "hidden");
    hidden->setPosition(20, 60);
    // The sprite stays in the scene but must add neither pixels nor a quad to the frame's count.
    hidden->setVisible(false);
    scene->addChild(hidden);
    return scene;
}

TEST(HeadlessBackend, DrawsASceneOffscreenAndSavesItAsPng)
{
    const test::TempFolder folder;
    RecordingDelegate game;
    game.makeScene = testScene;
    HeadlessBackend backend(configFor(folder, true));
    ASSERT_TRUE(backend.launch(game));
    backend.stepFrames(2);
    std::unique_ptr<Image> frame = backend.stepFrameAndCapture();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->savePng(folder.path("frame.png")));

    // What was saved is what is checked.
    const std::unique_ptr<Image> png = Image::decodeFile(folder.path("frame.png"));
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(png->getWidth(), 200);
    ASSERT_EQ(png->getHeight(), 300);
    // Frame pixel = design point x 2, rows counted from the top (design y 150 is row 0).
    struct Probe {
        const char* what;
        int x, y;
        unsigned rgba;
    };
    // The red square spans 15 to 25 points both ways, so columns 30 to 50 and rows 250 to 270.
    // Column 31 is therefore just inside it, while column 27 and row 247 are just outside; a slip
    // of a few pixels in position or scale shows up here.
    const Probe probes[] = {
        {"colour layer", 5, 5, 0x000080FF},
        {"colour layer, far corner", 195, 295, 0x000080FF},
        {"red square centre", 40, 260, 0xFF0000FF},
        {"red square, inside its left edge", 31, 260, 0xFF0000FF},
        {"just left of the red square", 27, 260, 0x000080FF},
        {"just above the red square", 40, 247, 0x000080FF},
        {"green at half opacity over blue", 120, 260, 0x008040FF},
        {"upright bar, top", 100, 66, 0xFFFFFFFF},
        {"upright bar, bottom", 100, 134, 0xFFFFFFFF},
        {"beside the upright bar", 90, 100, 0x000080FF},
        {"where the bar would lie unturned", 70, 100, 0x000080FF},
        {"additive glow adds its red", 160, 180, 0x640080FF},
        {"hidden sprite draws nothing", 40, 180, 0x000080FF},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(pixelIs(*png, p.x, p.y, p.rgba)) << p.what;
    }
    // One quad each for the colour layer, the red square, the green one, the bar and the glow; the
    // hidden sprite adds none.
    EXPECT_EQ(backend.getRenderer()->getLastFrameStats().quads, 5);
}

TEST(HeadlessBackend, StepsAtASixtiethBySecondUnlessTold)
{
    struct Ticker : Updatable {
        std::vector<float> steps;
        void update(float dt) override { steps.push_back(dt); }
    };
    const test::TempFolder folder;
    {
        // The enclosing scope ends this backend before the second one is built, as both work
        // through the same Director.
        HeadlessBackend backend(configFor(folder, false));
        Ticker ticker;
        Director::getInstance()->getScheduler()->scheduleUpdate(&ticker);
        backend.stepFrames(3);
        backend.stepFrame(0.5f);
        // The floats are compared exactly, so the step has to reach the scheduler's targets
        // unchanged. The 0.5 given to stepFrame applies to that one frame.
        EXPECT_EQ(ticker.steps, (std::vector<float>{1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 0.5f}));
        EXPECT_EQ(backend.getRenderer(), nullptr) << "no drawing unless asked";
        Director::getInstance()->getScheduler()->unscheduleUpdate(&ticker);
    }
    auto config = configFor(folder, false);
    config.step = 0.25f;
    HeadlessBackend backend(config);
    int frames = 0;
    struct Counter : Updatable {
        int* frames;
        void update(float) override { ++*frames; }
    } counter;
    counter.frames = &frames;
    Director::getInstance()->getScheduler()->scheduleUpdate(&counter);
    // The condition becomes true on the fifth frame, within the limit of 10, and stepping stops
    // there. The next call uses up its 3 frames without success and returns false, so the total is
    // 5 + 3 = 8.
    EXPECT_TRUE(backend.stepUntil([&] { return frames == 5; }, 10));
    EXPECT_FALSE(backend.stepUntil([&] { return frames == 100; }, 3));
    EXPECT_EQ(frames, 8);
    // The counter was declared after the backend and is destroyed before it, so it must leave the
    // scheduler while it still exists.
    Director::getInstance()->getScheduler()->unscheduleUpdate(&counter);
}

TEST(HeadlessBackend, TheHookRunsBeforeEveryFrameItSteps)
{
    const test::TempFolder folder;
    std::vector<std::string> order;
    auto config = configFor(folder, false);
    // The hook and the scheduled recorder write to the same list, which is what makes their
    // relative order visible.
    config.beforeFrame = [&] { order.push_back("before"); };
    HeadlessBackend backend(config);
    struct Recorder : Updatable {
        std::vector<std::string>* order;
        void update(float) override { order->push_back("frame"); }
    } recorder;
    recorder.order = &order;
    Director::getInstance()->getScheduler()->scheduleUpdate(&recorder);
    backend.stepFrames(2);
    // A tap steps a frame of its own, hook included; that is the third "before", "frame" pair.
    backend.tap({10, 10});
    EXPECT_EQ(order, (std::vector<std::string>{"before", "frame", "before", "frame", "before", "frame"}));
    Director::getInstance()->getScheduler()->unscheduleUpdate(&recorder);
}

TEST(HeadlessBackend, InjectedTouchesAndKeysReachTheDispatchers)
{
    const test::TempFolder folder;
    RecordingDelegate game;
    game.makeScene = [] { return Scene::create(); };
    HeadlessBackend backend(configFor(folder, false));
    ASSERT_TRUE(backend.launch(game));
    backend.stepFrame();

    test::InputRecorder input;
    // One object listens to both dispatchers, so touches and keys land in a single list in their
    // order of arrival.
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(&input, 0);
    Director::getInstance()->getKeypadDispatcher()->addDelegate(&input);

    backend.touchBegan(3, {10, 20});
    backend.touchMoved(3, {30, 40});
    backend.touchCancelled(3, {30, 40});
    // The tap uses touch id 0 and yields both a "began" and an "ended" at the same place.
    backend.tap({50, 75});
    backend.pressBack();
    backend.pressMenu();
    backend.pressBack();

    // Locations arrive in the design points they were injected with, and pressing back a second
    // time is reported again.
    EXPECT_EQ(input.events, (std::vector<std::string>{"began 3 10,20", "moved 3 30,40", "cancelled 3 30,40",
                                                      "began 0 50,75", "ended 0 50,75", "back", "menu", "back"}));
    Director::getInstance()->getTouchDispatcher()->removeDelegate(&input);
    Director::getInstance()->getKeypadDispatcher()->removeDelegate(&input);
}

TEST(HeadlessBackend, TakesTheGameThroughItsLifeOnce)
{
    const test::TempFolder folder;
    RecordingDelegate game;
    {
        HeadlessBackend backend(configFor(folder, false));
        ASSERT_TRUE(backend.launch(game));
        backend.getAudio().playMusic("bgm1.mp3", true);
        backend.getDevice().openUrl("https://example.org/");
        EXPECT_EQ(backend.getDevice().getOpenedUrls(), std::vector<std::string>{"https://example.org/"});
        EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(200, 300));
        // The configured path has no trailing slash; the file utilities report it with one.
        EXPECT_EQ(Director::getInstance()->getServices()->fileUtils->getWritablePath(), folder.path("save") + "/");

        backend.enterBackground();
        // Repeating a state the game is already in does not reach the delegate: two calls each way
        // leave one "background" and one "foreground".
        backend.enterBackground();
        backend.enterForeground();
        backend.enterForeground();
        // The one recorded audio call is playMusic, so going away and coming back adds no call to
        // the audio engine.
        EXPECT_EQ(backend.getAudio().getCalls().size(), 1u);
        backend.terminate();
        backend.terminate();
        // After terminate the game hears nothing more, neither this call nor anything from the
        // backend's destruction at the end of the scope. That is why the list is checked outside
        // it.
        backend.enterBackground();
    }
    EXPECT_EQ(game.calls, (std::vector<std::string>{"launch", "background", "foreground", "terminate"}));
}

// What reaches the game is recorded with the frame it came before; background and foreground
// only when they change the state.
TEST(HeadlessBackend, RecordsTheInputThatReachesTheGameWithItsFrame)
{
    const test::TempFolder folder;
    RecordingDelegate game;
    game.makeScene = [] { return Scene::create(); };
    HeadlessBackend backend(configFor(folder, false));
    ASSERT_TRUE(backend.launch(game));
    std::vector<InputEvent> recorded;
    backend.setInputRecorder([&](const InputEvent& event) { recorded.push_back(event); });

    // Frames count from 0, so these are frames 0 and 1, and input given next is stamped with frame
    // 2.
    backend.stepFrames(2);
    backend.touchBegan(3, {10, 20});
    backend.stepFrame();
    backend.touchEnded(3, {10, 20});
    backend.pressBack();
    backend.enterBackground();
    backend.enterBackground();
    // Frames go on being counted in the background: this step takes the number from 3 to 4, the
    // stamp on the foreground and menu events.
    backend.stepFrame();
    backend.enterForeground();
    backend.pressMenu();

    using Kind = InputEvent::Kind;
    // The canvas is 100 x 150 points on a 200 x 300 frame: a point is two pixels, y downwards.
    const Point at = Director::getInstance()->convertDesignToFrame({10, 20});
    // Recorded touches hold frame pixels, not design points: x is 10 x 2 = 20 and y is (150 - 20)
    // x 2 = 260.
    EXPECT_EQ(at, Point(20, 260));
    auto touch = [](std::int64_t frame, Kind kind, Point location) { return InputEvent{frame, kind, 3, location}; };
    auto plain = [](std::int64_t frame, Kind kind) {
        InputEvent event = InputEvent::of(kind);
        event.frame = frame;
        return event;
    };
    EXPECT_EQ(recorded, (std::vector<InputEvent>{touch(2, Kind::TouchBegan, at), touch(3, Kind::TouchEnded, at),
                                                 plain(3, Kind::BackKey), plain(3, Kind::Background),
                                                 plain(4, Kind::Foreground), plain(4, Kind::MenuKey)}));
    // Frames stepped so far: 2 + 1 + 1.
    EXPECT_EQ(backend.getFrameNumber(), 4);
}

// Played-back input reaches the game at the start of its frame (one already passed, at the next
// frame), before the frame's hook; live input is dropped meanwhile.
TEST(HeadlessBackend, PlaysInputBackAtItsFramesAndDropsLiveInput)
{
    const test::TempFolder folder;
    RecordingDelegate game;
    game.makeScene = [] { return Scene::create(); };
    std::vector<std::string> order;
    HeadlessBackend::Config config = configFor(folder, false);
    config.beforeFrame = [&] { order.push_back("before"); };
    HeadlessBackend backend(config);
    ASSERT_TRUE(backend.launch(game));
    test::InputRecorder input;
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(&input, 0);
    Director::getInstance()->getKeypadDispatcher()->addDelegate(&input);
    std::vector<InputEvent> recorded;
    // The recorder sees the events played back but not the live ones dropped meanwhile. The late
    // menu key is recorded with frame 2, on which it reached the game, and not with the 0 it was
    // queued for.
    backend.setInputRecorder([&](const InputEvent& event) { recorded.push_back(event); });

    backend.stepFrames(2);
    using Kind = InputEvent::Kind;
    auto plain = [](std::int64_t frame, Kind kind) {
        InputEvent event = InputEvent::of(kind);
        event.frame = frame;
        return event;
    };
    // The pixel form of design point (10, 20), so the listener notes "10,20" when it is played
    // back.
    const Point pixel(20, 260);
    backend.playInput({plain(0, Kind::MenuKey), InputEvent{3, Kind::TouchBegan, 1, pixel},
                       InputEvent{4, Kind::TouchEnded, 1, pixel}, plain(4, Kind::Background)});
    EXPECT_TRUE(backend.isPlayingInput());
    EXPECT_EQ(backend.getPendingInput(), 4u);

    backend.pressBack();
    backend.touchBegan(0, {50, 75});
    // Live life-cycle changes are dropped like touches and keys, and none of the three calls is
    // kept for later. The "background" seen further down comes from the played event of frame 4.
    backend.enterBackground();
    EXPECT_TRUE(input.events.empty()) << "live input while playing back";
    EXPECT_EQ(game.calls, (std::vector<std::string>{"launch"}));

    // Clears the entries left by the two frames stepped before playback.
    order.clear();
    backend.stepFrame();   // frame 2: the key of frame 0, late
    EXPECT_EQ(input.events, (std::vector<std::string>{"menu"}));
    EXPECT_EQ(order, (std::vector<std::string>{"before"}));
    backend.stepFrame();
    EXPECT_EQ(input.events, (std::vector<std::string>{"menu", "began 1 10,20"}));
    backend.stepFrame();
    EXPECT_EQ(input.events, (std::vector<std::string>{"menu", "began 1 10,20", "ended 1 10,20"}));
    EXPECT_EQ(game.calls, (std::vector<std::string>{"launch", "background"}));
    // Both events of frame 4 were delivered in the same step, which empties the queue.
    EXPECT_EQ(backend.getPendingInput(), 0u);
    // What was played back is what reached the game, so a playback can be recorded again.
    EXPECT_EQ(recorded, (std::vector<InputEvent>{plain(2, Kind::MenuKey), InputEvent{3, Kind::TouchBegan, 1, pixel},
                                                 InputEvent{4, Kind::TouchEnded, 1, pixel}, plain(4, Kind::Background)}));
    // The listener is destroyed before the backend, so both dispatchers have to let go of it here.
    Director::getInstance()->getTouchDispatcher()->removeDelegate(&input);
    Director::getInstance()->getKeypadDispatcher()->removeDelegate(&input);
}

} // namespace
} // namespace gfx
