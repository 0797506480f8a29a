#pragma once

#include "Host/Headless/FakeFacebookHost.h"
#include "Host/Headless/FakeGameCenterHost.h"
#include "Host/Headless/FakeStoreHost.h"

#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Director/Device.h"
#include "Scene/AppDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gfx {
class FileReader;
class Image;
class Node;
}

namespace qv {

class GameScene;
class GfxBuilderUI;

// The whole game run without a window, for whole-game tests and benches: the game's own
// application delegate on the headless backend, with the platform bridges' scriptable fakes
// installed while it lives. The caller launches it and steps frames; it runs the game until a
// condition holds (never longer than a frame bound, never by sleeping), taps a screen's member
// by its layout name as a finger would, presses the back and menu keys, sends the game to the
// background and back, and reads what the game shows. The data's wall clock and random seed can
// be fixed before launch, and each frame first lets the background jobs handed out before it
// finish, so a run replays identically.
//
// One game at a time per process (the pools are process-wide); a new one may follow once the
// previous one has ended. Main thread only.
class HeadlessGame {
public:
    struct Config {
        gfx::Size frameSize{768, 1136};           // the device's screen in pixels
        gfx::Language language = gfx::Language::English;
        std::string resourceRoot;                  // the packaged resources
        std::string writablePath;                  // the save goes to <writablePath>/puzzle/
        std::optional<std::int64_t> clockSeconds;  // a wall clock that stands still (epoch seconds)
        std::optional<long> seed;                  // the seed of the data's random sequence
        bool offscreen = false;                    // draw the frames, so they can be captured
        // Reads the save and its backup (the engine's standard reader when null): tests inject
        // the failures of a real disk with it. Must outlive the game.
        const gfx::FileReader* saveReader = nullptr;
    };

    explicit HeadlessGame(Config config);
    // Runs the exit path if the game has not ended yet.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Starts the game (the delegate's launch); false when it refuses.
    bool launch();

    void stepFrame();
    void stepFrames(int count);
    // Steps until `condition` holds (checked before each frame) or `maxFrames` frames have run;
    // whether it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames);
    // Runs until the current scene is of `sceneType`.
    bool runUntilScene(int sceneType, int maxFrames);
    // Runs until a screen of `screenID` is shown in the current scene.
    bool runUntilScreen(int screenID, int maxFrames);
    // Steps one frame and returns its picture (null without `offscreen`).
    std::unique_ptr<gfx::Image> captureFrame();

    // The scene pool's current scene, or null.
    GameScene* getCurrentScene() const;
    // Whether the current scene is of `sceneType`.
    bool isSceneCurrent(int sceneType) const;
    // The root of the screen of `screenID` shown in the current scene (the topmost layer's
    // first), or null.
    GfxBuilderUI* findScreen(int screenID) const;
    // The node a screen's layout names `member` ("confirm:"), or null.
    gfx::Node* findMember(int screenID, const std::string& member) const;
    // A finger put down and lifted, with a frame between, on the middle of the member's drawn
    // rectangle; false when there is no such member.
    bool tapMember(int screenID, const std::string& member);

    // Enters the stage scene as the menus would: the mode's table is told that its mode starts,
    // the character table which character fights (`character`, by name), then the scene changes
    // to the stage. Mode 2 is survival, 4 campaign (then the campaign's current map is played).
    void enterStage(int mode, const std::string& character);

    void pressBack();
    void pressMenu();
    void enterBackground();
    void enterForeground();
    // The exit path (the game tears its pools down); once.
    void terminate();

    // The wall clock the data sees, when it was fixed; moving it stands for time passing away
    // from the game.
    void setClockSeconds(std::int64_t seconds) { clockSeconds = seconds; }
    std::int64_t getClockSeconds() const { return clockSeconds; }
    // How many times the game has written its save file since launch.
    int getSaveWrites() const { return saveWrites; }

    gfx::HeadlessBackend& getBackend() const { return *backend; }
    FakeStoreHost& getStore() { return store; }
    FakeGameCenterHost& getGameCenter() { return gameCenter; }
    FakeFacebookHost& getFacebook() { return facebook; }

    // Waits (with a bound) until every job worker of the running game is parked (started, and
    // back from its last job), so that the work a frame hands out is answered in the next frame,
    // whatever the machine and however slowly the workers start: runs replay frame for frame. The driver runs it before every frame; the desktop program's headless runs too.
    static void settleJobs();

private:

    FakeStoreHost store;
    FakeGameCenterHost gameCenter;
    FakeFacebookHost facebook;
    AppDelegate app;
    std::unique_ptr<gfx::HeadlessBackend> backend;
    bool fixedClock;
    std::int64_t clockSeconds = 0;  // read by the data pool's clock while the game runs
    int saveWrites = 0;             // counted by the data pool's save file
};

} // namespace qv
