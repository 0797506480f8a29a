#pragma once

#include "Support/FramePictures.h"
#include "Support/GameTest.h"
#include "Support/MessageBoxes.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Scene/Global/Resource/PopupUI.h"

#include <string>

namespace qv::test {

// The whole game at the main menu with the pop-ups opened as the screens open them, the message
// boxes they ask answered by tapping, and the player record at hand.
class PopupTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        reachMainMenu();
    }

    // A new game at the main menu over a writable folder of its own (a new player), for the next
    // case of a table.
    void launchNewPlayer(HeadlessGame::Config config = {})
    {
        folders.push_back(std::make_unique<gfx::test::TempFolder>());
        config.writablePath = folders.back()->path();
        launch(std::move(config));
        reachMainMenu();
    }
    // The folder the running game saves in.
    std::string savePath() const
    {
        return folders.empty() ? writable.path() : folders.back()->path();
    }

    // Opens pop-up `P` and waits until it has been filled and shown.
    template <typename P>
    P* open()
    {
        EXPECT_TRUE(PopupUI::openPopup(P::createUI(), 0));
        return waitForShown<P>();
    }
    template <typename P>
    P* waitForShown()
    {
        const bool shown = game->runUntil(
            [&] {
                GfxBuilderUI* screen = game->findScreen(P::kScreenID);
                return screen != nullptr && screen->isVisible();
            },
            kFramesPerSecond);
        if (!shown) {
            ADD_FAILURE() << "the pop-up was not shown";
            return nullptr;
        }
        return dynamic_cast<P*>(game->findScreen(P::kScreenID));
    }
    template <typename P>
    bool waitUntilGone()
    {
        return game->runUntil([&] { return game->findScreen(P::kScreenID) == nullptr; }, kFramesPerSecond);
    }

    void tap(int screenID, const std::string& member)
    {
        ASSERT_TRUE(game->tapMember(screenID, member)) << member;
        game->stepFrame();
    }

    // The text of the message box now shown, once it has dropped in.
    std::string boxText() { return droppedBoxText(*game); }
    // Taps `button` ("yes:", "no:", "confirm:") of the box now shown and waits until it has gone
    // (another box may follow it).
    void answerBox(const char* button)
    {
        boxText();
        tapBoxButton(*game, button);
        game->stepFrame();
    }

    std::string labelText(int screenID, const std::string& member) const
    {
        auto* label = dynamic_cast<gfx::LabelBMFont*>(game->findMember(screenID, member));
        return label != nullptr ? label->getString() : "(no label)";
    }

    std::vector<std::unique_ptr<gfx::test::TempFolder>> folders;   // outlive the games, ended in TearDown

    static GameInfomation& player() { return *InternalDataPool::getPointer()->getGameInfomation(); }
    static std::string localized(const char* key) { return InternalDataPool::localizedText(key); }
};

} // namespace qv::test
