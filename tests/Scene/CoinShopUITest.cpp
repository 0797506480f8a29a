// The coin shop in the whole game, headless, with the store answering through its fake: what a
// store report credits (a table of cases: the purchase asked for, a repeat, a stray, another
// product, and a game that ends between the steps of a purchase and starts again), the caller
// that waits for the outcome, a shop that goes before the store answers, and pictures of it in
// each language.
#include "PopupTestSupport.h"

#include "Platform/StoreDelegateLink.h"
#include "Platform/Tz_Store.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/SI_SceneLoader.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Outcome = FakeStoreHost::Outcome;

// The first cube offer of gameinformation.sm, and the second.
const FakeStoreHost::Payment kCube10{1, "cube10", "puzzlebattle.coinshop.cube10", "", ""};
const FakeStoreHost::Payment kCube22{1, "cube22", "puzzlebattle.coinshop.cube22", "", ""};
constexpr int kStartCubes = 10;
constexpr int kStartGold = 1000;

// A caller that waits for the outcome of a purchase, as the revival and the attack plus do.
class Caller : public Register, public Tz_StoreDelegate {
public:
    void resultOk(const std::string& aid, const std::string& pid, const std::string& c,
                  const std::string& text) override
    {
        results.push_back("ok " + aid + " " + pid + " [" + c + "] " + text);
    }
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override
    {
        results.push_back("failed [" + aid + pid + c + text + "]");
    }
    std::vector<std::string> results;
};

class CoinShopUITest : public PopupTest {
protected:
    // Taps the offer `member` and says yes; runs until the store has been asked.
    void askToBuy(const char* member)
    {
        const std::size_t before = game->getStore().payments().size();
        tap(CoinShopUI::kScreenID, member);
        answerBox("yes:");
        ASSERT_TRUE(game->runUntil([&] { return game->getStore().payments().size() > before; }, kFramesPerSecond))
            << "the store was never asked";
    }
    void settle() { game->stepFrames(10); }

    // The save folder as it is now, as a game that ended at this moment would leave it.
    void keepSaveFolder(gfx::test::TempFolder& into)
    {
        namespace fs = std::filesystem;
        const fs::path saved = fs::path(savePath()) / "puzzle";
        fs::copy(saved, fs::path(into.path()) / "puzzle", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    static std::string readFile(const gfx::test::TempFolder& folder)
    {
        std::ifstream file(std::filesystem::path(folder.path()) / "puzzle" / InternalDataPool::kSaveFileName);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Starts the game again over `folder`, with a store that still holds `unfinished` from before.
    void startAgain(const gfx::test::TempFolder& folder, const FakeStoreHost::Unfinished& unfinished)
    {
        HeadlessGame::Config config;
        config.writablePath = folder.path();
        launch(std::move(config), [&](HeadlessGame& next) { next.getStore().addUnfinished(unfinished); });
        reachMainMenu();
        settle();
    }
};

TEST_F(CoinShopUITest, AnOfferShowsItsAmountAndPriceAndAsksBeforeTheStoreIsAsked)
{
    ASSERT_NE(open<CoinShopUI>(), nullptr);
    EXPECT_EQ(labelText(CoinShopUI::kScreenID, "cubetext1:"), "10");
    EXPECT_EQ(labelText(CoinShopUI::kScreenID, "paycubetext1:"), "$0.99");
    EXPECT_EQ(labelText(CoinShopUI::kScreenID, "goldtext2:"), "12000");
    EXPECT_TRUE(GameCommandPool::getPointer()->isPaused()) << "gameplay waits under the shop";

    tap(CoinShopUI::kScreenID, "gold2:");
    EXPECT_EQ(boxText(), "Buy this offer for $1.99?");
    answerBox("no:");
    EXPECT_THAT(game->getStore().payments(), IsEmpty());
    EXPECT_TRUE(game->findScreen(CoinShopUI::kScreenID)->isTouchEnabled());

    tap(CoinShopUI::kScreenID, "exit:");
    EXPECT_TRUE(waitUntilGone<CoinShopUI>());
    game->stepFrame();
    EXPECT_FALSE(GameCommandPool::getPointer()->isPaused());
}

TEST_F(CoinShopUITest, AStoreReportCreditsOnlyThePurchaseAskedForAndEachTransactionOnce)
{
    struct Case {
        const char* name;
        bool buys;                          // the player buys the first cube offer
        std::function<void(FakeStoreHost&)> store;   // what the store reports
        int cubesAfter;
        std::vector<std::string> finished;
    };
    const Case cases[] = {
        {"ok for the offer asked", true,
         [](FakeStoreHost& store) { store.answerPayment(kCube10, {Outcome::Bought, "tx-1"}); }, kStartCubes + 10,
         {"tx-1"}},
        {"the same transaction twice", true,
         [](FakeStoreHost& store) {
             store.answerPayment(kCube10, {Outcome::Bought, "tx-2"});
             store.answerPayment(kCube10, {Outcome::Bought, "tx-2"});
         },
         kStartCubes + 10, {"tx-2"}},
        {"ok with nothing asked", false,
         [](FakeStoreHost& store) { store.answerPayment(kCube10, {Outcome::Bought, "tx-3"}); }, kStartCubes, {}},
        {"ok for another product", true,
         [](FakeStoreHost& store) { store.answerPayment(kCube22, {Outcome::Bought, "tx-4"}); }, kStartCubes, {}},
        {"the store refuses", true,
         [](FakeStoreHost& store) { store.answerPayment(kCube10, {Outcome::Failed, "declined"}); }, kStartCubes, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchNewPlayer();
        ASSERT_NE(open<CoinShopUI>(), nullptr);
        if (c.buys) {
            askToBuy("cube1:");
        }
        c.store(game->getStore());
        settle();
        EXPECT_EQ(player().getCube(), c.cubesAfter);
        EXPECT_EQ(player().getGold(), kStartGold);
        EXPECT_EQ(game->getStore().finishes(), c.finished);

        // Opening the shop again opens the store's session, which reports again what it has not
        // been told is finished: nothing is credited twice.
        if (game->findScreen(CoinShopUI::kScreenID) == nullptr) {
            ASSERT_NE(open<CoinShopUI>(), nullptr);
            settle();
            EXPECT_EQ(player().getCube(), c.cubesAfter);
        }
    }
}

TEST_F(CoinShopUITest, AGoldProductAddsGoldAndACubeProductCubes)
{
    ASSERT_NE(open<CoinShopUI>(), nullptr);
    game->getStore().queueAnswer({Outcome::Bought, "tx-gold"});
    askToBuy("gold1:");
    settle();
    EXPECT_EQ(player().getGold(), kStartGold + 5000);
    EXPECT_EQ(player().getCube(), kStartCubes);
    EXPECT_TRUE(waitUntilGone<CoinShopUI>()) << "a purchase closes the shop";

    ASSERT_NE(open<CoinShopUI>(), nullptr);
    game->getStore().queueAnswer({Outcome::Bought, "tx-cube"});
    askToBuy("cube2:");
    settle();
    EXPECT_EQ(player().getCube(), kStartCubes + 22);
    EXPECT_EQ(player().getGold(), kStartGold + 5000);
}

TEST_F(CoinShopUITest, AGameThatEndsBetweenTheStepsOfAPurchaseCreditsItOnceWhenItStartsAgain)
{
    struct Case {
        const char* name;
        bool atFinish;   // the game ends as the store is told to finish (else as it is asked to charge)
    };
    for (const Case c : {Case{"ended before the credit", false}, Case{"ended after the credit, before finishing", true}}) {
        SCOPED_TRACE(c.name);
        gfx::test::TempFolder left;
        launchNewPlayer();
        ASSERT_NE(open<CoinShopUI>(), nullptr);
        // The save folder as a crash at that step would leave it.
        auto keep = [&] { keepSaveFolder(left); };
        if (c.atFinish) {
            game->getStore().setOnFinish(keep);
        } else {
            game->getStore().setOnPayment(keep);
        }
        game->getStore().queueAnswer({Outcome::Bought, "tx-crash"});
        askToBuy("cube1:");
        settle();
        // What the file held at that moment: the purchase waiting, and at the finish its credit too.
        const std::string leftSave = readFile(left);
        EXPECT_NE(leftSave.find("<storepending aid=\"cube10\""), std::string::npos);
        EXPECT_EQ(leftSave.find("<storecredited id=\"tx-crash\"") != std::string::npos, c.atFinish);
        EXPECT_EQ(leftSave.find("cube=\"20\"") != std::string::npos, c.atFinish);

        startAgain(left, {kCube10, "tx-crash"});
        EXPECT_EQ(player().getCube(), kStartCubes + 10) << "credited once, whichever step the game ended at";
        EXPECT_THAT(game->getStore().finishes(), ElementsAre("tx-crash"));
        EXPECT_THAT(game->getStore().unfinished(), IsEmpty());

        // And once only: the store is settled and the save knows it.
        ASSERT_NE(open<CoinShopUI>(), nullptr);
        game->getStore().answerPayment(kCube10, {Outcome::Bought, "tx-crash"});
        settle();
        EXPECT_EQ(player().getCube(), kStartCubes + 10);
        game.reset();   // before the folder it plays in goes
    }
}

TEST_F(CoinShopUITest, AShopThatGoesBeforeTheStoreAnswersLeavesThePurchaseToBeCreditedAll)
{
    struct Case {
        const char* name;
        bool anotherShopOpen;   // when the store answers
    };
    for (const Case c : {Case{"no shop open", false}, Case{"another shop open", true}}) {
        SCOPED_TRACE(c.name);
        launchNewPlayer();
        ASSERT_NE(open<CoinShopUI>(), nullptr);
        askToBuy("cube1:");
        // The scene changes under the waiting shop: the shop and its layer go.
        SI_SceneLoader::requestScene(eGameScene_CharacterSelect);
        ASSERT_TRUE(game->runUntilScene(eGameScene_CharacterSelect, 2 * kFramesPerSecond));
        game->stepFrames(10);
        EXPECT_EQ(game->findScreen(CoinShopUI::kScreenID), nullptr);
        CoinShopUI* other = c.anotherShopOpen ? open<CoinShopUI>() : nullptr;

        game->getStore().answerPayment(kCube10, {Outcome::Bought, "tx-late"});
        settle();
        EXPECT_EQ(player().getCube(), kStartCubes + 10);
        EXPECT_THAT(game->getStore().finishes(), ElementsAre("tx-late"));
        if (c.anotherShopOpen) {
            EXPECT_EQ(game->findScreen(CoinShopUI::kScreenID), other) << "a purchase not its own leaves it open";
        }
    }
}

TEST_F(CoinShopUITest, AWaitingCallerHearsWhatWasBoughtOrThatNothingWas)
{
    struct Case {
        const char* name;
        bool buys;
        std::vector<std::string> results;
    };
    const Case cases[] = {
        {"bought", true, {"ok cube10 cube [] 10"}},
        {"closed without buying", false, {"failed []"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchNewPlayer();
        Caller caller;
        ASSERT_TRUE(PopupUI::openPopup(CoinShopUI::createUI(), 0));
        auto* shop = waitForShown<CoinShopUI>();
        ASSERT_NE(shop, nullptr);
        shop->setCallerDelegate(StoreDelegateLink::of(&caller));
        if (c.buys) {
            game->getStore().queueAnswer({Outcome::Bought, "tx-caller"});
            askToBuy("cube1:");
        } else {
            tap(CoinShopUI::kScreenID, "exit:");
        }
        settle();
        EXPECT_EQ(caller.results, c.results);
        EXPECT_EQ(game->findScreen(CoinShopUI::kScreenID), nullptr);
    }
}

TEST_F(CoinShopUITest, PicturesInEachLanguage)
{
    for (const auto& [language, name] : kLanguages) {
        SCOPED_TRACE(name);
        launchNewPlayer(offscreenIn(language));
        ASSERT_NE(open<CoinShopUI>(), nullptr);
        game->stepFrames(kFramesPerSecond / 2);
        const std::unique_ptr<gfx::Image> frame = game->captureFrame();
        ASSERT_NE(frame, nullptr);
        keepPicture(*frame, std::string("coinshopui_") + name + ".png");
    }
}

} // namespace
} // namespace qv::test
