// The back key over the pop-ups in the whole game, headless: it closes the topmost pop-up as its
// close button would, the pop-up below takes touches again, and a message box keeps the key.
#include "PopupTestSupport.h"

#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/HelpUI.h"
#include "Scene/Global/Resource/ItemShopUI.h"

namespace qv::test {
namespace {

class PopupBackKeyTest : public PopupTest {};

TEST_F(PopupBackKeyTest, TheBackKeyClosesEachPopupAsItsCloseButtonWould)
{
    struct Case {
        const char* name;
        // open() is a template and cannot be stored for several types at once, so each row wraps
        // its own call and reports only whether the pop-up came.
        std::function<bool(PopupTest&)> open;
        int screenID;
    };
    const Case cases[] = {
        {"help", [](PopupTest& t) { return t.open<HelpUI>() != nullptr; }, HelpUI::kScreenID},
        {"hearts", [](PopupTest& t) { return t.open<HeartUI>() != nullptr; }, HeartUI::kScreenID},
        {"items", [](PopupTest& t) { return t.open<ItemShopUI>() != nullptr; }, ItemShopUI::kScreenID},
        {"coins", [](PopupTest& t) { return t.open<CoinShopUI>() != nullptr; }, CoinShopUI::kScreenID},
    };
    // The rows share one running game, so each pop-up must be gone and the pool resumed before the
    // next one opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.open(*this));
        game->pressBack();
        EXPECT_TRUE(game->runUntil([&] { return game->findScreen(c.screenID) == nullptr; }, kFramesPerSecond));
        // The screen can vanish before the pool resumes, so one more frame runs before the pause
        // is checked.
        game->stepFrame();
        EXPECT_FALSE(GameCommandPool::getPointer()->isPaused()) << "as its close button, it resumes what it paused";
    }
}

TEST_F(PopupBackKeyTest, OnlyTheTopmostPopupClosesAndTheOneBelowTakesTouchesAgain)
{
    HeartUI* hearts = open<HeartUI>();
    ASSERT_NE(hearts, nullptr);
    ASSERT_NE(open<CoinShopUI>(), nullptr);
    EXPECT_FALSE(hearts->isTouchEnabled()) << "under the coin shop";

    game->pressBack();
    ASSERT_TRUE(waitUntilGone<CoinShopUI>());
    game->stepFrame();
    // The same pointer as before shows that the heart screen stayed up and was not closed and
    // opened again.
    EXPECT_EQ(game->findScreen(HeartUI::kScreenID), hearts);
    EXPECT_TRUE(hearts->isTouchEnabled());

    game->pressBack();
    EXPECT_TRUE(waitUntilGone<HeartUI>());
}

TEST_F(PopupBackKeyTest, AMessageBoxOverAPopupKeepsTheBackKey)
{
    player().addHeartCount(-1);
    ASSERT_NE(open<HeartUI>(), nullptr);
    tap(HeartUI::kScreenID, "buy:");
    // Called for its wait alone: the key is pressed once the box has dropped in, and the text is
    // not needed.
    boxText();
    game->pressBack();
    // Gives a wrongly closed box or pop-up time to disappear, as the checks below would pass too
    // easily right after the key.
    game->stepFrames(10);
    EXPECT_NE(game->findScreen(MessageBoxConfirm::kScreenID), nullptr);
    EXPECT_NE(game->findScreen(HeartUI::kScreenID), nullptr);
    // The box still answers to its button after the ignored key, and the pop-up under it then
    // takes touches again.
    answerBox("no:");
    EXPECT_TRUE(game->findScreen(HeartUI::kScreenID)->isTouchEnabled());
}

} // namespace
} // namespace qv::test
