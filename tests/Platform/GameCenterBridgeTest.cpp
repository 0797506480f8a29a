/*
 * Tests the game centre, Facebook and web page bridges from the main thread, against the fake
 * hosts and the fake device. A usual test queues the host's answers, makes requests, checks that
 * nothing has arrived yet, steps a frame and compares the logged lines. Some game centre requests
 * differ: signing out and asking whether it runs are answered within the call, and reports get no
 * answer at all. Further tests remove the host or the delegate to show which requests then fail
 * and which results are dropped.
 */
#include "BridgeTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameCenterBridgeTest : public BridgeTest {
protected:
    static Tz_GameCenter* bridge() { return Tz_GameCenter::shared(); }
};

TEST_F(GameCenterBridgeTest, ScoresAndAchievementsGoToTheHost)
{
    bridge()->requestLevel(2, 7);
    bridge()->requestCompaign(2, 11);
    bridge()->requestChallenge(2, 3);
    bridge()->requestAcade(2, 100);
    bridge()->requestCampaign10(2, 100);
    bridge()->requestCampaign50(2, 22.5f);
    struct Expected {
        const char* name;
        float value;
        bool achievement;
    };
    // In the order of the calls above: the first three arrive as scores, the last three as
    // achievements. The value 22.5 shows that a fraction isn't cut off on the way.
    const Expected expected[] = {
        {"level", 7, false},       {"campaign", 11, false},   {"challenge", 3, false},
        {"arcade", 100, true},     {"campaign10", 100, true}, {"campaign50", 22.5f, true},
    };
    const std::vector<FakeGameCenterHost::Report> reports = gameCenter.reports();
    // Has to stop the test on a mismatch, because the loop uses the report's index in the expected
    // table.
    ASSERT_EQ(reports.size(), std::size(expected));
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].type, 2);
        EXPECT_EQ(reports[i].name, expected[i].name);
        EXPECT_FLOAT_EQ(reports[i].value, expected[i].value);
        EXPECT_EQ(reports[i].achievement, expected[i].achievement);
    }
    step();
    EXPECT_THAT(takeResults(), IsEmpty()) << "reports have no answer";
}

TEST_F(GameCenterBridgeTest, SigningInAnswersOnTheNextFrameAndMarksTheBridgeConnected)
{
    // Answers are used up in the order they were queued, so the first attempt fails and the second
    // succeeds.
    gameCenter.queueConnectionAnswer({eTz_GameCenter_Result::Connection, false, eTz_GameCenter_Type_Connection, "busy"});
    gameCenter.queueConnectionAnswer({eTz_GameCenter_Result::Connection, true, eTz_GameCenter_Type_Connection, "player"});
    bridge()->requeustConnection();
    step();
    EXPECT_THAT(takeResults(), ElementsAre("connection failed 1 busy"));
    // A failed answer must leave the bridge unconnected; only the successful one below changes
    // that.
    EXPECT_FALSE(bridge()->isConnected());

    bridge()->requeustConnection();
    EXPECT_THAT(takeResults(), IsEmpty());
    step();
    EXPECT_THAT(takeResults(), ElementsAre("connection ok 1 player"));
    EXPECT_TRUE(bridge()->isConnected());
    EXPECT_EQ(gameCenter.connections(), 2);

    bridge()->requeustDisConnection();
    // No frame is stepped here. The 3 is the type's number, and the space after it belongs to the
    // empty text.
    EXPECT_THAT(takeResults(), ElementsAre("disconnection ok 3 ")) << "answered at once";
    EXPECT_FALSE(bridge()->isConnected());
}

TEST_F(GameCenterBridgeTest, AskingWhetherTheCentreRunsIsAnsweredAtOnce)
{
    bridge()->requestGameCenterRunning();
    EXPECT_THAT(takeResults(), ElementsAre("running ok 3 "));
}

TEST_F(GameCenterBridgeTest, WithoutAHostSigningInFailsOnTheNextFrame)
{
    bridge()->setHost(nullptr);
    bridge()->requeustConnection();
    // A report has no answer to give, so without a host it is dropped silently and the single line
    // expected below comes from signing in.
    bridge()->requestLevel(2, 5);
    step();
    EXPECT_THAT(takeResults(), ElementsAre("connection failed 1 no game centre"));
}

TEST_F(GameCenterBridgeTest, EveryResultReachesItsOwnDelegateOperation)
{
    struct Case {
        eTz_GameCenter_Result result;
        const char* name;
    };
    const Case cases[] = {
        {eTz_GameCenter_Result::Connection, "connection"}, {eTz_GameCenter_Result::DisConnection, "disconnection"},
        {eTz_GameCenter_Result::RankingList, "ranking"},   {eTz_GameCenter_Result::GameMessage, "message"},
        {eTz_GameCenter_Result::Invite, "invite"},         {eTz_GameCenter_Result::UserInfo, "user"},
        {eTz_GameCenter_Result::Running, "running"},
    };
    for (const Case& c : cases) {
        for (bool ok : {true, false}) {
            // Feeds the result in directly, without a request, so kinds of result that no request
            // in these tests brings about are covered too. The type is logged as 2.
            FakeGameCenterHost::answer({c.result, ok, eTz_GameCenter_Type_Report, "t"});
            step();
            // Expecting exactly one line also rules out that a second operation was called for the
            // same result.
            EXPECT_THAT(takeResults(), ElementsAre(std::string(c.name) + (ok ? " ok" : " failed") + " 2 t"));
        }
    }
}

TEST_F(GameCenterBridgeTest, AResultForADelegateThatLeftIsDropped)
{
    FakeGameCenterHost::answer({eTz_GameCenter_Result::Invite, true, eTz_GameCenter_Type_Report, "x"});
    // Withdraws the delegate between posting and delivery, the only moment at which this case can
    // arise.
    bridge()->resignDelegate(&gameCenterDelegate);
    step();
    EXPECT_THAT(takeResults(), IsEmpty());
}

class FacebookBridgeTest : public BridgeTest {
protected:
    static Tz_Facebook* bridge() { return Tz_Facebook::shared(); }
};

TEST_F(FacebookBridgeTest, SigningInAndPostingAnswerOnTheNextFrame)
{
    facebook.queueConnectionAnswer({true, "me"});
    facebook.queueFeedAnswer({false, "offline"});
    facebook.queueFeedAnswer({true, "posted"});
    bridge()->requestConnect();
    bridge()->requestFeed("Map 3 cleared!", "", "https://example.org/game", "", "icon.png");
    bridge()->requestFeed("again", "", "", "", "");
    EXPECT_THAT(takeResults(), IsEmpty());
    // A single frame delivers all three answers, in the order of the requests.
    step();
    EXPECT_THAT(takeResults(), ElementsAre("connection ok me", "feed failed offline", "feed ok posted"));

    // The feed that failed is counted as well, since the host records what it was asked before the
    // outcome matters.
    ASSERT_EQ(facebook.feeds().size(), 2u);
    const FakeFacebookHost::Feed first = facebook.feeds()[0];
    EXPECT_EQ(first.a, "Map 3 cleared!");
    EXPECT_EQ(first.c, "https://example.org/game");
    EXPECT_EQ(first.e, "icon.png");
    EXPECT_EQ(facebook.connections(), 1);
}

TEST_F(FacebookBridgeTest, WithoutAHostEveryRequestFailsOnTheNextFrame)
{
    // With no host to ask, the bridge itself supplies the failure and its text, and still holds it
    // back until the next frame. Callers therefore see the same timing with or without a host.
    bridge()->setHost(nullptr);
    bridge()->requestConnect();
    bridge()->requestFeed("a", "b", "c", "d", "e");
    step();
    EXPECT_THAT(takeResults(), ElementsAre("connection failed no social network", "feed failed no social network"));
}

TEST_F(FacebookBridgeTest, ADelegateClearedBeforeTheFrameIsNotCalled)
{
    facebook.queueFeedAnswer({true, "posted"});
    bridge()->requestFeed("a", "", "", "", "");
    // Setting a null delegate has the same effect as resigning one: the waiting result is dropped
    // on delivery.
    bridge()->setDelegate(nullptr);
    step();
    EXPECT_THAT(takeResults(), IsEmpty());
}

class UtilsBridgeTest : public BridgeTest {};

TEST_F(UtilsBridgeTest, WebPagesOpenThroughTheEnginesDevice)
{
    EXPECT_FALSE(Tz_Utils::shared()->openUrl("https://example.org/")) << "no device installed yet";

    FakeDevice* device = installFakeDevice();
    // Covers only the next page. The one after it finds no queued answer and is opened.
    device->queueOpenAnswer(false);
    EXPECT_FALSE(Tz_Utils::shared()->openUrl("https://example.org/a"));
    EXPECT_TRUE(Tz_Utils::shared()->openUrl("https://example.org/b"));
    // The refused page is recorded too, while the very first one is missing because no device was
    // there to receive it.
    EXPECT_THAT(device->openedUrls(), ElementsAre("https://example.org/a", "https://example.org/b"));
}

} // namespace
} // namespace qv::test
