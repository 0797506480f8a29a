#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Scene.h"
#include "Host/Headless/HeadlessGame.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/MainMenu/Resource/MainUI.h"
#include "Scene/eGameScene_Type.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// Frames per second of the game's fixed step.
inline constexpr int kFramesPerSecond = 60;

// The whole game, headless, over the build's packaged resources and a fresh writable folder,
// with its wall clock standing at a chosen time and its random sequence seeded. Each test
// launches its own game and ends it.
class GameTest : public ::testing::Test {
protected:
    // The game's three languages with their folder codes, for the tests that look at each.
    static constexpr std::pair<gfx::Language, const char*> kLanguages[] = {
        {gfx::Language::English, "eng"}, {gfx::Language::Korean, "kor"}, {gfx::Language::Japanese, "jpn"}};

    // A launch that draws its frames, so they can be captured, in `language`.
    static HeadlessGame::Config offscreenIn(gfx::Language language)
    {
        HeadlessGame::Config config;
        config.offscreen = true;
        config.language = language;
        return config;
    }

    // 12 March 2031, 10:00 UTC: far from any month's end.
    static constexpr std::int64_t kStartSeconds = 1930989600;

    void SetUp() override { launch(HeadlessGame::Config{}); }
    void TearDown() override { game.reset(); }

    // Launches a fresh game over the build's packaged resources (or the config's, when it names
    // others) and the test's writable folder (or the config's, when it names one),
    // with the wall clock standing at the config's time (kStartSeconds when it names none);
    // `beforeLaunch` prepares the game's fakes first (a store that remembers an earlier run).
    void launch(HeadlessGame::Config config, const std::function<void(HeadlessGame&)>& beforeLaunch = {})
    {
        game.reset();
        if (config.resourceRoot.empty()) {
            config.resourceRoot = QV_RESOURCES_DIR;
        }
        if (config.writablePath.empty()) {
            config.writablePath = writable.path();
        }
        if (!config.clockSeconds) {
            config.clockSeconds = kStartSeconds;
        }
        config.seed = 7;
        game = std::make_unique<HeadlessGame>(std::move(config));
        if (beforeLaunch) {
            beforeLaunch(*game);
        }
        ASSERT_TRUE(game->launch());
    }

    // Runs through the logo to the main menu, until its screen shows.
    void reachMainMenu()
    {
        ASSERT_TRUE(game->runUntilScene(eGameScene_MainMenu, 6 * kFramesPerSecond)) << "the main menu never came";
        ASSERT_TRUE(game->runUntil(
            [&] {
                const GfxBuilderUI* menu = game->findScreen(MainUI::kScreenID);
                return menu != nullptr && menu->isVisible();
            },
            2 * kFramesPerSecond))
            << "the main menu's screen never showed";
    }

    // Launches the game (drawing real frames offscreen when asked, in `language`) and runs
    // through the logo to the main menu's backdrop, whose screen is then taken away: the
    // fixtures that use it build their own pieces (a board, a battle) on the running scene, and
    // the menu's buttons must neither take their touches nor draw over them.
    void launchToMainMenu(bool offscreen, gfx::Language language = gfx::Language::English)
    {
        HeadlessGame::Config config;
        config.offscreen = offscreen;
        config.language = language;
        launch(std::move(config));
        if (HasFatalFailure()) {
            return;
        }
        reachMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(game->runUntilScreen(MainUI::kScreenID, 3 * kFramesPerSecond)) << "the main menu's screen never came";
        GameScenePool::deleteEntity(game->findScreen(MainUI::kScreenID)->getBuilderUIEntity(), kLayerUI,
                                    eGameScene_Current, 0);
        ASSERT_TRUE(game->runUntil([&] { return game->findScreen(MainUI::kScreenID) == nullptr; }, kFramesPerSecond));
    }

    // A node of `size` on the running scene: the root under which a test builds what a screen
    // would (the board's HUD, a battle stage). It takes the place of the main menu's screen,
    // which steps aside (hidden, so its buttons take no touch) when the test builds on the menu.
    static gfx::RefPtr<gfx::Node> addSceneRoot(gfx::Size size)
    {
        GameScenePool* scenes = GameScenePool::getPointer();
        if (GameScene* scene = scenes != nullptr ? scenes->getCurrentScene() : nullptr) {
            if (GfxBuilderUI* menu = scene->findScreen(MainUI::kScreenID)) {
                menu->setVisible(false);
            }
        }
        gfx::RefPtr<gfx::Node> root(gfx::Node::create());
        root->setContentSize(size);
        gfx::Director::getInstance()->getRunningScene()->addChild(root.get());
        return root;
    }

    static std::vector<GameCommandProcess*> processes()
    {
        CommandProcess* pool = GameCommandPool::getPointer()->getCommandProcess();
        return std::vector<GameCommandProcess*>(pool->begin(), pool->end());
    }
    static bool inCommandPool(const GameCommandProcess* process)
    {
        for (const GameCommandProcess* p : processes()) {
            if (p == process) {
                return true;
            }
        }
        return false;
    }

    gfx::test::TempFolder writable;
    std::unique_ptr<HeadlessGame> game;
};

// A command process that records its life and the touches it is offered (and takes none).
class ProbeProcess : public GameCommandProcess {
public:
    ProbeProcess(int flags, int important) : GameCommandProcess(0x7F000300, flags, important) {}

    int updateCommandSource(float) override { return 0; }
    void enterCommandSource() override { events.push_back("enter"); }
    void exitCommandSource() override { events.push_back("exit"); }
    void cancelCommand() override { events.push_back("cancel"); }
    bool beginTouch(GfxSingleTouchInfo*) override { return touched(); }
    bool moveTouch(GfxSingleTouchInfo*) override { return touched(); }
    bool endTouch(GfxSingleTouchInfo*) override { return touched(); }
    bool beginMultiTouch(GfxMultiTouchInfo*) override { return touched(); }
    bool moveMultiTouch(GfxMultiTouchInfo*) override { return touched(); }
    bool endMultiTouch(GfxMultiTouchInfo*) override { return touched(); }

    // Shared, because the registry may end the process before the test looks.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& events = *log;

private:
    bool touched()
    {
        events.push_back("touch");
        return false;
    }
};

} // namespace qv::test
