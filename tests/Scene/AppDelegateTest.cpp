// The application delegate: the design size chosen for a screen, the launch, and what going to
// the background and coming back do to the game data.
#include "Support/GameTest.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Director/Director.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/AppDelegate.h"

namespace qv::test {
namespace {

// Checks the fitting of a screen as a plain calculation over a table of frames, then the start-up
// and the way to the background and back in a headless game. The first two tests work without the
// game fixture, while those of AppDelegateTest launch the whole game through it. Heart changes go
// in as messages to the data pool, so a frame is stepped before their effect is read.
TEST(DesignSizeTest, TheScreenIsDividedByWholeTimes320AndKeptWithinTheCanvas)
{
    struct Case {
        gfx::Size frame;
        gfx::Size design;
    };
    const Case cases[] = {
        {{1080, 1920}, {360, 568}},  // scale 3: 360 x 640, too tall
        {{800, 1280}, {320, 568}},   // scale 2: 400 wide is wider than 384, so 320
        {{240, 320}, {240, 320}},    // scale 0 counts as 1
        {{1536, 2048}, {384, 512}},  // scale 4: 384 is not wider than 384
        {{768, 1136}, {384, 568}},   // the desktop's default frame: the canvas itself
        {{640, 960}, {320, 480}},
        {{320, 480}, {320, 480}},
        {{319, 480}, {319, 480}},
        {{1242, 2688}, {320, 568}},  // scale 3: 414 wide
    };
    // Both sides are divided by the whole part of width / 320; a width still over 384 becomes 320,
    // and a height over 568 becomes 568. So 1242 x 2688 has scale 3, gives 414 x 896, and ends as
    // 320 x 568.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << " x " << c.frame.height);
        const gfx::Size design = AppDelegate::designSizeForFrame(c.frame);
        EXPECT_EQ(design.width, c.design.width);
        EXPECT_EQ(design.height, c.design.height);
    }
}

TEST(AppDelegateBeforeStartTest, GoingAwayAndBackBeforeStartUpTouchesNoData)
{
    gfx::Director::getInstance();
    AppDelegate app;
    // The case means something only before start-up, so a flag left set by an earlier launch has
    // to stop the test here.
    ASSERT_FALSE(gIsStart);
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(InternalDataPool::vObject.load(), nullptr) << "no data pool was made";
    gfx::Director::destroyInstance();
}

class AppDelegateTest : public GameTest {
protected:
    static GameInfomation* player() { return InternalDataPool::getPointer()->getGameInfomation(); }
    // Hands the data pool a message from itself to observer 1, carrying `code`. Callers step a
    // frame before they read what it did.
    static void sendPlayerCode(int code)
    {
        InternalDataPool* data = InternalDataPool::getPointer();
        auto* message = messageCast<SI_Message>(
            SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_Message::kKind, data->getRegisterID()));
        message->code = code;
        message->addObserveID(1);
        data->addSubjectInfo(message);
    }
};

TEST_F(AppDelegateTest, LaunchFitsTheDesignSizeAndStartsThePools)
{
    HeadlessGame::Config config;
    config.frameSize = {1080, 1920};
    launch(config);
    EXPECT_TRUE(gIsStart);
    EXPECT_EQ(gScreenWidth, 360);
    EXPECT_EQ(gScreenHeight, 568);
    gfx::Director* director = gfx::Director::getInstance();
    EXPECT_EQ(director->getWinSize().width, 360);
    EXPECT_EQ(director->getWinSize().height, 568);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(InternalDataPool::getPointer()->getResolutionFolder(), "ipad/");
    reachMainMenu();
}

TEST_F(AppDelegateTest, GoingToTheBackgroundPausesAndSavesOnceHoweverManyRecordsChange)
{
    reachMainMenu();
    // Reaching the menu may already have written the save, so the count is compared with this
    // starting value and not with zero.
    const int before = game->getSaveWrites();
    game->enterBackground();
    EXPECT_EQ(game->getSaveWrites(), before + 1);
    EXPECT_TRUE(gfx::Director::getInstance()->isPaused());
    EXPECT_FALSE(InternalDataPool::getPointer()->isSaveDirty());
    game->enterForeground();
    EXPECT_FALSE(gfx::Director::getInstance()->isPaused());
}

TEST_F(AppDelegateTest, ComingBackRefillsTheHeartsOfTheTimeAway)
{
    reachMainMenu();
    const int full = player()->getHeartMax();
    // Two hearts are spent below, so the maximum has to be at least 2.
    ASSERT_GT(full, 1);
    sendPlayerCode(GameInfomation::kCodeHeartSpend);
    sendPlayerCode(GameInfomation::kCodeHeartSpend);
    game->stepFrame();
    ASSERT_EQ(player()->getHeartCount(), full - 2);

    struct Away {
        int minutes;
        int hearts;
    };
    const int perHeart = player()->getHeartMinutes();
    // The rounds build on each other. With a maximum of 5 the count starts at 3, stays 3 after no
    // time, is 4 after one interval, and 5 after three more, where only one heart was missing and
    // the surplus is dropped.
    for (const Away away : {Away{0, full - 2}, Away{perHeart, full - 1}, Away{3 * perHeart, full}}) {
        SCOPED_TRACE(away.minutes);
        game->enterBackground();
        game->setClockSeconds(game->getClockSeconds() + away.minutes * 60);
        game->enterForeground();
        game->stepFrame();
        EXPECT_EQ(player()->getHeartCount(), away.hearts);
    }
}

} // namespace
} // namespace qv::test
