/*
 * Runs the windowed backend on SDL's dummy drivers and checks that SDL events turn into touches,
 * keys and life-cycle calls, and that saved pictures show the frame where it belongs. The fixture
 * creates the backend and launches a Listener, which registers with the Director's dispatchers and
 * notes input and life-cycle calls in one list. A test first queues events with the push helpers
 * and then calls run with a frame limit and a picture path. A run ends by terminating the game, so
 * events have to be queued before it.
 */
#include "Engine/Backend/SdlBackend.h"

#include "Engine/Backend/ApplicationDelegate.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Engine/Director/TouchDispatcher.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"
#include "Backend/InputRecorder.h"
#include "Support/PixelMatchers.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace gfx {
namespace {

// Notes what the game hears, touches and keys among it, in the order it comes.
struct Listener : ApplicationDelegate, test::InputRecorder {
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize({100, 150}, ResolutionPolicy::NoBorder);
        Scene* scene = Scene::create();
        // This opaque orange fills the canvas; the picture tests look for it as 0xC86400FF (200 =
        // 0xC8, 100 = 0x64).
        scene->addChild(LayerColor::create({200, 100, 0, 255}));
        director->runWithScene(scene);
        director->getTouchDispatcher()->addStandardDelegate(this, 0);
        director->getKeypadDispatcher()->addDelegate(this);
        return true;
    }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
    // Undoes the registration made at launch, so the dispatchers keep no pointer to this object
    // once the game has ended.
    void applicationWillTerminate() override
    {
        events.push_back("terminate");
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    }
};

void push(SDL_Event event)
{
    // SDL copies the event into its queue, so a local one will do. It returns 1 when queued, 0
    // when a filter dropped it and a negative number on error. A failed ASSERT leaves this helper
    // only, not the calling test.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pushMouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so motion and button events must be filled in through their own
    // members.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y, e.button.which = which;
    }
    push(e);
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5 across a 200-pixel window
// is pixel 100.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger, e.tfinger.x = x, e.tfinger.y = y;
    push(e);
}

// A nonzero repeat marks a key press that SDL generated because the key is held down.
void pushKey(SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key, e.key.repeat = repeat;
    push(e);
}

void pushWindow(SDL_WindowEventID what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(what);
    push(e);
}

// A window on SDL's display-less video driver, so the cases run without a screen; its frame is
// 200 x 300 pixels for a 100 x 150 canvas.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL picks its drivers when it is initialised, so both variables must be set before the
        // backend is created.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        BackendConfig config;
        config.frameSize = {200, 300};
        config.resourceRoot = folder.path();
        config.writablePath = folder.path("save");
        std::string error;
        backend = SdlBackend::create(config, &error);
        ASSERT_NE(backend, nullptr) << error;
        ASSERT_TRUE(backend->launch(game));
    }
    void TearDown() override
    {
        // The backend goes first, while the game it was launched with still exists.
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // Members are destroyed in reverse order, so the backend would go before the game and the
    // folder in any case; keep it last.
    test::TempFolder folder;
    Listener game;
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, MouseFingersKeysAndWindowChangesReachTheGame)
{
    // With no bars around the frame, window pixels equal frame pixels, and the figures below need
    // no offset.
    const Size output = backend->getRenderer().getViewport().getOutputSize();
    ASSERT_EQ(output, Size(200, 300)) << "the frame fits the dummy display as it is";

    pushMouse(SDL_MOUSEMOTION, 5, 5);          // no button held: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 20, 30);    // frame (20, 30) = design (10, 135)
    pushMouse(SDL_MOUSEMOTION, 40, 60);        // design (20, 120)
    pushMouse(SDL_MOUSEBUTTONUP, 40, 60);
    pushMouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID); // made up from a finger: left out
    pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f); // design (50, 75)
    // A quarter down 300 pixels is row 75, or 150 - 75 / 2 = 112.5 in design points, which the
    // recorder cuts to 112. The finger appears as touch 1 instead of SDL's 77, while the mouse is
    // touch 0.
    pushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    pushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    pushFinger(SDL_FINGERMOTION, 78, 0.1f, 0.1f); // a finger never put down: nothing
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_ESCAPE, 1); // held down: once
    // Backspace counts as back just as Escape does, F1 is the menu key and the letter reaches
    // nobody.
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_F1);
    pushKey(SDLK_a);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST); // already away
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    // Losing focus alone also sends the game to the background, and regaining it brings the game
    // back.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);

    // A single frame is enough to handle all the events queued above.
    EXPECT_EQ(backend->run({1, ""}), 0);
    EXPECT_EQ(game.events,
              (std::vector<std::string>{"began 0 10,135", "moved 0 20,120", "ended 0 20,120", "began 1 50,75",
                                        "moved 1 50,112", "ended 1 50,112", "back", "back", "menu", "background",
                                        "foreground", "background", "foreground", "terminate"}));
}

TEST_F(SdlBackendTest, ClosingTheWindowRunsTheExitPathOnce)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(backend->run({100, ""}), 0);
    EXPECT_EQ(game.events, std::vector<std::string>{"terminate"});
    EXPECT_TRUE(backend->isTerminated());
    // Destroying a backend that has already terminated must not tell the game a second time.
    backend.reset();
    EXPECT_EQ(game.events, std::vector<std::string>{"terminate"});
}

TEST_F(SdlBackendTest, SavesTheLastFrameOfTheRun)
{
    const std::string path = folder.path("shot.png");
    EXPECT_EQ(backend->run({3, path}), 0);
    const std::unique_ptr<Image> shot = Image::decodeFile(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 200);
    EXPECT_EQ(shot->getHeight(), 300);
    EXPECT_TRUE(test::pixelIs(*shot, 100, 150, 0xC86400FF));
}

TEST_F(SdlBackendTest, AResizedWindowShowsTheFrameLetterboxed)
{
    // 200 x 300 in a 400 x 300 window: the frame keeps its size, with 100-pixel bars each side.
    SDL_SetWindowSize(backend->getWindow(), 400, 300);
    const std::string path = folder.path("wide.png");
    pushMouse(SDL_MOUSEBUTTONDOWN, 120, 30); // frame (20, 30) = design (10, 135)
    pushMouse(SDL_MOUSEBUTTONUP, 120, 30);
    EXPECT_EQ(backend->run({2, path}), 0);
    ASSERT_FALSE(game.events.empty());
    EXPECT_EQ(game.events[0], "began 0 10,135") << "the touch goes through the new letterbox";
    // The first run has terminated the game; a second one still returns 0 and leaves the picture
    // at `path` for the checks below.
    EXPECT_EQ(backend->run({2, ""}), 0) << "a finished run stays finished";
    const std::unique_ptr<Image> shot = Image::decodeFile(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 400);
    // The frame fills columns 100 to 299. Columns 50 and 350 lie in the black bars, 105 and 295
    // just inside the frame's edges.
    EXPECT_TRUE(test::pixelIs(*shot, 50, 150, 0x000000FF));
    EXPECT_TRUE(test::pixelIs(*shot, 350, 150, 0x000000FF));
    EXPECT_TRUE(test::pixelIs(*shot, 105, 150, 0xC86400FF));
    EXPECT_TRUE(test::pixelIs(*shot, 295, 150, 0xC86400FF));
}

} // namespace
} // namespace gfx
