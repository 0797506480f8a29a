// The heart shop in the whole game, headless: a refill asked and answered, with the hearts full or
// missing and the cubes enough or not, and pictures of it in each language.
#include "PopupTestSupport.h"

#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"

namespace qv::test {
namespace {

// The tests play a heart refill from the tap on the shop's buy button to the player's record.
// Hearts and cubes are set on the record first, because the shop is then judged by what it shows
// and what it charges. A buy tap brings up a message box, and the answer given there decides
// whether the record changes. Results are read back from the record, the labels and the screens
// still open.
class HeartUITest : public PopupTest {};

// Full hearts still bring up the question; only after the yes does the shop leave the cubes alone,
// so that case ends with 10 cubes and closes all the same.
TEST_F(HeartUITest, ARefillAskedWithThePriceChargesOnceAndOnlyWhenHeartsAreMissing)
{
    struct Case {
        const char* name;
        int heartsSpent;
        const char* answer;
        int heartsAfter;
        int cubesAfter;
        bool closes;
    };
    // The player starts with 5 of 5 hearts and 10 cubes; a refill costs 5.
    const Case cases[] = {
        {"hearts missing, yes", 3, "yes:", 5, 5, true},
        {"hearts missing, no", 3, "no:", 2, 10, false},
        {"hearts already full, yes", 0, "yes:", 5, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchNewPlayer();
        // A negative count takes hearts away: 5 - 3 leaves 2, which "no" keeps and "yes" fills
        // back to 5 for 10 - 5 = 5 cubes.
        player().addHeartCount(-c.heartsSpent);
        HeartUI* shop = open<HeartUI>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(labelText(HeartUI::kScreenID, "cube:"), "5");

        tap(HeartUI::kScreenID, "buy:");
        EXPECT_EQ(boxText(), "Use 5 Cubes?");
        answerBox(c.answer);
        game->stepFrames(2);
        EXPECT_EQ(player().getHeartCount(), c.heartsAfter);
        EXPECT_EQ(player().getCube(), c.cubesAfter);
        if (c.closes) {
            EXPECT_TRUE(waitUntilGone<HeartUI>());
        } else {
            // Comparing with the pointer from the opening proves that the same shop stayed, not
            // that a new one was opened.
            ASSERT_EQ(game->findScreen(HeartUI::kScreenID), shop);
            EXPECT_TRUE(shop->isTouchEnabled()) << "the shop takes touches again once the box has gone";
        }
    }
}

TEST_F(HeartUITest, TheTimeToTheNextHeartCountsDownWhileHeartsAreMissing)
{
    player().addHeartCount(-1);
    ASSERT_NE(open<HeartUI>(), nullptr);
    // One frame more than a second takes the countdown below 20:00, so its minutes read 19.
    game->stepFrames(kFramesPerSecond + 1);
    EXPECT_EQ(labelText(HeartUI::kScreenID, "hearttime:"), player().getRefillText());
    EXPECT_EQ(labelText(HeartUI::kScreenID, "hearttime:").substr(0, 2), "19") << "20 minutes a heart";
}

TEST_F(HeartUITest, TooFewCubesOfferTheCoinShopOverTheHeartShopAndChargeNothing)
{
    // Leaves 10 - 8 = 2 cubes, short of the price of 5, and the next line leaves 3 hearts; both
    // must come out unchanged.
    ASSERT_TRUE(player().spendCube(8));
    player().addHeartCount(-2);
    ASSERT_NE(open<HeartUI>(), nullptr);
    tap(HeartUI::kScreenID, "buy:");
    EXPECT_EQ(boxText(), localized("MSG_4"));
    answerBox("confirm:");
    ASSERT_NE(waitForShown<CoinShopUI>(), nullptr);
    EXPECT_NE(game->findScreen(HeartUI::kScreenID), nullptr) << "the heart shop waits under it";
    EXPECT_EQ(player().getCube(), 2);
    EXPECT_EQ(player().getHeartCount(), 3);
}

TEST_F(HeartUITest, PicturesInEachLanguage)
{
    const std::pair<gfx::Language, const char*> languages[] = {
        {gfx::Language::English, "eng"}, {gfx::Language::Korean, "kor"}, {gfx::Language::Japanese, "jpn"}};
    for (const auto& [language, name] : languages) {
        SCOPED_TRACE(name);
        // Built anew in each pass because it is moved into the launch below.
        HeadlessGame::Config config;
        config.offscreen = true;
        config.language = language;
        launchNewPlayer(std::move(config));
        player().addHeartCount(-2);
        ASSERT_NE(open<HeartUI>(), nullptr);
        game->stepFrames(kFramesPerSecond);
        const std::unique_ptr<gfx::Image> frame = game->captureFrame();
        ASSERT_NE(frame, nullptr);
        keepPicture(*frame, std::string("heartui_") + name + ".png");
    }
}

} // namespace
} // namespace qv::test
