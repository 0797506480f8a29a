// The main menu in the whole game, headless: the money and hearts it shows and keeps current, the
// sound switches (what the audio gets, and after a restart), the daily reward once a day and the
// star cube on every fifth visit until taken (each paid once by the player record, however often
// it is asked), the buttons and what they lead to, and the back key; and pictures of the menu and
// the daily reward in each language.
#include "MenuTestSupport.h"
#include "Support/FramePictures.h"

#include "Data/Tables/SoundInfo.h"
#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/HelpUI.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/MainMenu/Resource/DailyUI.h"
#include "Scene/MainMenu/Resource/MainUI.h"

#include <regex>
#include <string>

namespace qv::test {
namespace {

// The tests drive the main menu by taps, back key presses and messages to the player record, then
// read the result from its labels, the record, the audio and the fake platform services. Launching
// again keeps the save, so a test can change something, restart and check what was kept, or move
// the clock to reach another day. Changes show up some frames after their cause, so checks mostly
// run the game until a condition holds, with a limit in frames. Where something must not happen,
// the test lets frames pass first and then looks.
class MainUITest : public MenuTest {
protected:
    // Walks the game to the menu scene and waits for its screen. The caller checks the result for
    // null, since this helper only hands on what the wait returned.
    MainUI* menu()
    {
        reachMainMenu();
        return waitShown<MainUI>(MainUI::kScreenID);
    }
    std::string menuText(const char* member) const { return text(MainUI::kScreenID, member); }
    bool menuShows(const char* member) const { return visible(MainUI::kScreenID, member); }
    // Looks at this moment only and waits for nothing, so a test expecting no reward has to step
    // frames before it asks.
    bool dailyShown() const { return game->findScreen(DailyUI::kScreenID) != nullptr; }

    // Launches again over the same save, with the clock moved by `days` from the usual start.
    MainUI* relaunchAfter(int days)
    {
        // The days count from the fixed start, not from the last launch: passing 1 twice lands on
        // the same day, and passing 2 after that is the next day.
        HeadlessGame::Config config;
        config.clockSeconds = kStartSeconds + days * kDaySeconds;
        launch(config);
        return menu();
    }
    // From the menu to character select and back: one more visit of the menu.
    void visitAgain()
    {
        // The menu has to be on screen already, and survival has to be unlocked, as the way out
        // goes through its button. Waiting for touches keeps the tap from falling on a menu that
        // does not take it yet. The helper returns void because the ASSERT macros need that.
        ASSERT_TRUE(game->runUntil([&] { return game->findScreen(MainUI::kScreenID)->isTouchEnabled(); },
                                   kFramesPerSecond));
        tap(MainUI::kScreenID, "surviver:");
        ASSERT_TRUE(game->runUntilScene(eGameScene_CharacterSelect, 2 * kFramesPerSecond));
        ASSERT_NE(waitShown<CharacterSelectUI>(CharacterSelectUI::kScreenID), nullptr);
        tap(CharacterSelectUI::kScreenID, "back:");
        ASSERT_TRUE(game->runUntilScene(eGameScene_MainMenu, 2 * kFramesPerSecond));
        ASSERT_NE(waitShown<MainUI>(MainUI::kScreenID), nullptr);
    }
};

// A new player starts with full hearts, so the countdown has to be set going by spending one.
TEST_F(MainUITest, ShowsTheSavedMoneyAndHeartsAndCountsTheNextHeartDownLive)
{
    MainUI* screen = menu();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(menuText("cubetext:"), std::to_string(player().getCube()));
    EXPECT_EQ(menuText("goldtext:"), std::to_string(player().getGold()));
    EXPECT_EQ(menuText("heartcounttext:"), std::to_string(player().getHeartMax()));
    EXPECT_EQ(menuText("hearttimetext:"), "Full");
    EXPECT_TRUE(menuShows("surviverlock:")) << "a new player has not unlocked survival";

    sendPlayerCode(GameInfomation::kCodeHeartSpend);
    // The label changes some frames after the message, so the test waits for "Full" to go before
    // it reads the count and the time.
    ASSERT_TRUE(game->runUntil([&] { return menuText("hearttimetext:") != "Full"; }, kFramesPerSecond));
    EXPECT_EQ(menuText("heartcounttext:"), std::to_string(player().getHeartMax() - 1));
    const std::string first = menuText("hearttimetext:");
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9]{2}:[0-9]{2}"))) << first;
    // Two seconds are enough for a text of minutes and seconds to change at least once.
    game->stepFrames(2 * kFramesPerSecond);
    EXPECT_NE(menuText("hearttimetext:"), first) << "the time to the next heart counts down on the menu";
}

// Each switch goes the whole way round: on, off, still off after a restart, and on again.
TEST_F(MainUITest, SoundAndHintSwitchesChangeWhatTheyRuleAndSurviveARestart)
{
    enum class Rules { Music, Effects, Hints };
    // Each switch is a pair of buttons of which one shows at a time; pressing the visible one
    // swaps them.
    struct Case {
        const char* press;      // the switch shown, pressed to turn it off
        const char* shownAfter; // the other one of the pair
        Rules rules;
    };
    // Whether what the switch rules is on: the audio's volume, or the board's hints as the sound
    // table keeps them.
    auto isOn = [&](Rules rules) {
        // The game is looked up at each call, so the same lambda works after a relaunch.
        const gfx::RecordingAudioEngine& audio = game->getBackend().getAudio();
        switch (rules) {
        case Rules::Music:
            return audio.getMusicVolume() > 0.0f;
        case Rules::Effects:
            return audio.getEffectsVolume() > 0.0f;
        case Rules::Hints:
            break;
        }
        // Hints have no volume to read, so their case leaves the switch statement and asks the
        // table of the running game.
        return static_cast<SoundInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_SoundInfo))->isHintsOn();
    };
    const Case cases[] = {{"musicon:", "musicoff:", Rules::Music},
                          {"effecton:", "effectoff:", Rules::Effects},
                          {"hinton:", "hintoff:", Rules::Hints}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        launch(HeadlessGame::Config{});
        MainUI* screen = menu();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(menuShows(c.press));
        ASSERT_TRUE(isOn(c.rules));

        tap(MainUI::kScreenID, c.press);
        EXPECT_FALSE(menuShows(c.press));
        EXPECT_TRUE(menuShows(c.shownAfter));
        // The buttons swap at once, but what they rule may follow some frames later, hence the
        // wait.
        ASSERT_TRUE(game->runUntil([&] { return !isOn(c.rules); }, kFramesPerSecond)) << "switched off";
        // Relies on all three being on when the case starts, which the last tap of the case before
        // restores.
        for (const Rules other : {Rules::Music, Rules::Effects, Rules::Hints}) {
            if (other != c.rules) {
                EXPECT_TRUE(isOn(other)) << "the other switches stay as they were";
            }
        }

        // A default config changes nothing but starts the game again over the same save, so the
        // state seen next comes from disk.
        launch(HeadlessGame::Config{});
        ASSERT_NE(menu(), nullptr);
        EXPECT_TRUE(menuShows(c.shownAfter)) << "the choice was saved";
        EXPECT_FALSE(menuShows(c.press));
        EXPECT_FALSE(isOn(c.rules));

        // Turning it on again also cleans up: the save is shared by the cases, and the next one
        // expects every switch on.
        tap(MainUI::kScreenID, c.shownAfter);
        EXPECT_TRUE(menuShows(c.press));
        EXPECT_TRUE(game->runUntil([&] { return isOn(c.rules); }, kFramesPerSecond));
    }
}

// Three launches follow the first day: the next day, that same day again, and the day after. The
// reward has to come, stay away and come again.
TEST_F(MainUITest, TheDailyRewardComesOnceADayAndPaysOneCubeHoweverOftenItIsTaken)
{
    ASSERT_NE(menu(), nullptr);
    // A second is as long as the later checks allow the pop-up to appear, so its absence here
    // means something.
    game->stepFrames(kFramesPerSecond);
    EXPECT_FALSE(dailyShown()) << "the first day of a new player has no reward";

    MainUI* screen = relaunchAfter(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game->runUntilScreen(DailyUI::kScreenID, kFramesPerSecond)) << "a new day brings the reward";
    game->stepFrames(2);
    EXPECT_FALSE(screen->isTouchEnabled()) << "the menu waits under the pop-up";
    // Read before the first tap, so that the two taps and the message together are measured
    // against one starting sum.
    const int cubes = player().getCube();
    ASSERT_TRUE(game->tapMember(DailyUI::kScreenID, "ok:"));
    // A second tap on the closing pop-up and a repeated message pay nothing more.
    game->tapMember(DailyUI::kScreenID, "ok:");
    // Sends the reward's code straight to the player record, past the pop-up, so the record itself
    // has to refuse a second payment.
    sendPlayerCode(DailyUI::kCodeDailyReward);
    ASSERT_TRUE(game->runUntil([&] { return !dailyShown(); }, kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_EQ(player().getCube(), cubes + 1);
    EXPECT_EQ(menuText("cubetext:"), std::to_string(cubes + 1));
    EXPECT_TRUE(screen->isTouchEnabled()) << "the menu takes touches again";

    // Same day as the launch before, so the saved record of the reward already taken has to hold
    // the pop-up back.
    ASSERT_NE(relaunchAfter(1), nullptr);
    game->stepFrames(kFramesPerSecond);
    EXPECT_FALSE(dailyShown()) << "not twice on the same day";
    EXPECT_EQ(player().getCube(), cubes + 1) << "the cube was saved";

    ASSERT_NE(relaunchAfter(2), nullptr);
    EXPECT_TRUE(game->runUntilScreen(DailyUI::kScreenID, kFramesPerSecond)) << "the next day brings it again";
}

// On the bare menu the back key ends the game, so here the pop-up has to take the key for itself
// and treat it as a tap on its button.
TEST_F(MainUITest, TheBackKeyOnTheDailyRewardTakesItAndLeavesTheGameRunning)
{
    // The first launch gives the save its first day; without it the launch a day later would have
    // no earlier day to follow.
    ASSERT_NE(menu(), nullptr);
    ASSERT_NE(relaunchAfter(1), nullptr);
    ASSERT_TRUE(game->runUntilScreen(DailyUI::kScreenID, kFramesPerSecond));
    const int cubes = player().getCube();
    game->pressBack();  // in the very frame the pop-up came
    ASSERT_TRUE(game->runUntil([&] { return !dailyShown(); }, kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_FALSE(gfx::Director::getInstance()->isEnded());
    EXPECT_EQ(player().getCube(), cubes + 1);
}

// Refusing and accepting differ: after "no" at visit 5 the offer returns at visit 10, after "yes"
// it is gone for good, which visit 15 shows.
TEST_F(MainUITest, TheStarCubeIsOfferedOnEveryFifthVisitUntilTakenAndPaidOnce)
{
    // Survival is unlocked because visitAgain leaves the menu through its button. This first
    // showing of the menu counts as visit 1, so the loop below starts at 2.
    launchWithSurvival();
    ASSERT_NE(waitShown<MainUI>(MainUI::kScreenID), nullptr);
    const std::string offer = InternalDataPool::localizedText("MSG_16");
    for (int visit = 2; visit <= 4; ++visit) {
        visitAgain();
        // Gives an offer some frames to appear before the test says that there is none.
        game->stepFrames(10);
        EXPECT_NE(boxText(), offer) << "visit " << visit;
    }
    visitAgain();
    ASSERT_TRUE(waitBox("MSG_16")) << "the fifth visit";
    const int cubes = player().getCube();
    tap(MessageBoxAlter::kScreenID, "no:");
    ASSERT_TRUE(waitNoBox());
    EXPECT_EQ(player().getCube(), cubes);
    EXPECT_TRUE(game->getBackend().getDevice().getOpenedUrls().empty());

    // Five more visits, 6 to 10, reach the next multiple of five.
    for (int visit = 6; visit <= 10; ++visit) {
        visitAgain();
    }
    ASSERT_TRUE(waitBox("MSG_16")) << "the tenth visit asks again";
    tap(MessageBoxAlter::kScreenID, "yes:");
    ASSERT_TRUE(waitNoBox());
    sendPlayerCode(MainUI::kCodeStarCube);  // a repeated message pays nothing more
    game->stepFrames(2);
    // The sum before the offer still serves, as "no" paid nothing; the star cube's amount is added
    // once although the code was sent again.
    EXPECT_EQ(player().getCube(), cubes + player().getStarCube());
    // Refusing opened no page, so the single address comes from the "yes".
    const std::vector<std::string>& opened = game->getBackend().getDevice().getOpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), "https://puzzlebattle.example/store");

    // Visit 15 is the next one at which an offer would be due.
    for (int visit = 11; visit <= 15; ++visit) {
        visitAgain();
    }
    game->stepFrames(10);
    EXPECT_NE(boxText(), offer) << "taken: never offered again";
}

TEST_F(MainUITest, SurvivalStaysShutWhileLockedAndLeadsToCharacterSelectOnceUnlocked)
{
    ASSERT_NE(menu(), nullptr);
    // The tap goes straight to the game and its result is left unchecked, since a locked button
    // may not take it; what counts is that the scene stays.
    game->tapMember(MainUI::kScreenID, "surviver:");
    game->stepFrames(kFramesPerSecond);
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_MainMenu));

    launchWithSurvival();
    ASSERT_NE(waitShown<MainUI>(MainUI::kScreenID), nullptr);
    EXPECT_FALSE(menuShows("surviverlock:"));
    tap(MainUI::kScreenID, "surviver:");
    EXPECT_TRUE(game->runUntilScene(eGameScene_CharacterSelect, 2 * kFramesPerSecond));
}

TEST_F(MainUITest, CampaignLeadsToTheCampaignScene)
{
    ASSERT_NE(menu(), nullptr);
    tap(MainUI::kScreenID, "campaign:");
    EXPECT_TRUE(game->runUntilScene(eGameScene_Campaign, 2 * kFramesPerSecond));
}

// The back key is pressed twice, once under the box and once on the bare menu, and only the second
// press may end the game.
TEST_F(MainUITest, MultiplayerOnlySaysItIsComingAndTheBackKeyWaitsForTheBox)
{
    MainUI* screen = menu();
    ASSERT_NE(screen, nullptr);
    tap(MainUI::kScreenID, "multiplayer:");
    ASSERT_TRUE(waitBox("MSG_15"));
    EXPECT_FALSE(screen->isTouchEnabled());
    game->pressBack();
    // A few frames give the key time to act, so a game still running shows that it was ignored.
    game->stepFrames(5);
    EXPECT_FALSE(gfx::Director::getInstance()->isEnded()) << "the back key does nothing under a box";
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_MainMenu));

    tap(MessageBoxConfirm::kScreenID, "confirm:");
    ASSERT_TRUE(waitNoBox());
    // The box going and the menu taking touches again are two steps; the second press waits for
    // both.
    ASSERT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));
    game->pressBack();
    EXPECT_TRUE(game->runUntil([] { return gfx::Director::getInstance()->isEnded(); }, kFramesPerSecond))
        << "on the bare menu the back key ends the game";
}

// The menu stays alive under the pop-up, so the pointer taken before serves to watch it lose its
// touches and get them back.
TEST_F(MainUITest, HelpOpensOverTheMenuAndTheMenuComesBackWhenItCloses)
{
    MainUI* screen = menu();
    ASSERT_NE(screen, nullptr);
    tap(MainUI::kScreenID, "help:");
    ASSERT_TRUE(game->runUntilScreen(HelpUI::kScreenID, kFramesPerSecond));
    EXPECT_FALSE(screen->isTouchEnabled());
    tap(HelpUI::kScreenID, "exit:");
    EXPECT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));
}

TEST_F(MainUITest, TheMoneyPlatesOpenTheCoinShopAndTheHeartShopOnlyWhenAHeartIsMissing)
{
    MainUI* screen = menu();
    ASSERT_NE(screen, nullptr);
    for (const char* plate : {"cube:", "gold:"}) {
        SCOPED_TRACE(plate);
        tap(MainUI::kScreenID, plate);
        ASSERT_NE(waitShown<CoinShopUI>(CoinShopUI::kScreenID), nullptr);
        EXPECT_FALSE(screen->isTouchEnabled());
        tap(CoinShopUI::kScreenID, "exit:");
        ASSERT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));
    }
    // No heart has been spent yet, so the plate answers with a message instead of the shop.
    tap(MainUI::kScreenID, "heart:");
    ASSERT_TRUE(waitBox("MSG_17"));
    EXPECT_EQ(game->findScreen(HeartUI::kScreenID), nullptr);
    tap(MessageBoxConfirm::kScreenID, "confirm:");
    ASSERT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));

    sendPlayerCode(GameInfomation::kCodeHeartSpend);
    // Waits until the menu itself has noticed the missing heart; a tap before that could still
    // meet the message for full hearts.
    ASSERT_TRUE(game->runUntil([&] { return !screen->isHeartsFull(); }, kFramesPerSecond));
    tap(MainUI::kScreenID, "heart:");
    EXPECT_TRUE(game->runUntilScreen(HeartUI::kScreenID, kFramesPerSecond));
    EXPECT_FALSE(screen->isTouchEnabled());
}

// The services are fakes that note what they were asked, so nothing leaves the test.
TEST_F(MainUITest, PlatformServicesGoToTheirBridgesAndSharingGivesTheMenuBackWithItsResult)
{
    MainUI* screen = menu();
    ASSERT_NE(screen, nullptr);
    tap(MainUI::kScreenID, "magicube:");
    const std::vector<std::string>& opened = game->getBackend().getDevice().getOpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), "https://puzzlebattle.example/magiccube");

    // Success and refusal both have to give the menu back, or a failed connection would leave it
    // dead to touches.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        // The count runs on over both passes, so each compares with its own start.
        const int before = game->getFacebook().connections();
        tap(MainUI::kScreenID, "facebook:");
        EXPECT_EQ(game->getFacebook().connections(), before + 1);
        EXPECT_FALSE(screen->isTouchEnabled()) << "the menu waits for the network";
        // The fake answers only when told to, which leaves time to see the menu waiting before the
        // result arrives.
        FakeFacebookHost::answerConnection({ok, ok ? "connected" : "refused"});
        EXPECT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));
    }
}

TEST_F(MainUITest, PicturesOfTheMenuAndTheDailyRewardInEachLanguage)
{
    for (const auto& [language, name] : kLanguages) {
        SCOPED_TRACE(name);
        HeadlessGame::Config config = offscreenIn(language);
        launch(config);
        ASSERT_NE(menu(), nullptr);
        game->stepFrames(kFramesPerSecond);
        const std::unique_ptr<gfx::Image> shot = game->captureFrame();
        ASSERT_NE(shot, nullptr);
        keepPicture(*shot, std::string("mainui_") + name + ".png");

        // Only the clock moves, one day on; the language and offscreen drawing stay, so both
        // pictures can be compared.
        config.clockSeconds = kStartSeconds + kDaySeconds;
        launch(config);
        reachMainMenu();
        ASSERT_TRUE(game->runUntilScreen(DailyUI::kScreenID, 3 * kFramesPerSecond));
        game->stepFrames(kFramesPerSecond);
        const std::unique_ptr<gfx::Image> daily = game->captureFrame();
        ASSERT_NE(daily, nullptr);
        keepPicture(*daily, std::string("dailyui_") + name + ".png");
        // A corner outside the panel: the menu shows through the shade, darker.
        auto brightness = [](unsigned rgba) { return ((rgba >> 24) & 0xff) + ((rgba >> 16) & 0xff) + ((rgba >> 8) & 0xff); };
        // The lambda adds red, green and blue and drops the lowest byte, the alpha: 0x102030ff
        // gives 16 + 32 + 48 = 96. The same point is read in both pictures.
        EXPECT_LT(brightness(pixelAt(*daily, {4, 4})), brightness(pixelAt(*shot, {4, 4})));
    }
}

} // namespace
} // namespace qv::test
