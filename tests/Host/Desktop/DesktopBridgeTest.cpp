/*
 * Drives the shared store, game centre and Facebook objects with the desktop hosts plugged in, and
 * checks the lines their answers leave in the log. A test creates a host, hands its address to the
 * shared object, makes requests and calls step() before it reads the log. The store's outcome
 * comes from a callback, the game centre keeps its records in a file, and posts go to a fake
 * device that notes the opened pages.
 */
#include "DesktopFacebookHost.h"
#include "DesktopGameCenterHost.h"
#include "DesktopStoreHost.h"

#include "../../Platform/BridgeTestSupport.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The bridges over the desktop stand-ins instead of the headless fakes; web pages open on a fake
// device.
class DesktopBridgeTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        device = installFakeDevice();
    }

    FakeDevice* device = nullptr;
    gfx::test::TempFolder folder;
};

TEST_F(DesktopBridgeTest, TheTestStoreEndsAPurchaseAsThePlayerChose)
{
    DesktopStoreHost::Choice choice = DesktopStoreHost::Choice::Buy;
    // The callback captures the variable by reference, so changing it in the loop decides the
    // outcome of the next payment without a new host.
    DesktopStoreHost store([&choice](const std::string&) { return choice; });
    Tz_Store::shared()->setHost(&store);
    for (DesktopStoreHost::Choice c : {DesktopStoreHost::Choice::Buy, DesktopStoreHost::Choice::Fail,
                                       DesktopStoreHost::Choice::Cancel, DesktopStoreHost::Choice::Buy}) {
        choice = c;
        ASSERT_TRUE(Tz_Store::shared()->sendPayment("app", "shop.cube1", "", ""));
        step();
    }
    // Stops the test here if an answer is missing, since the checks below index the list directly.
    ASSERT_EQ(log.results.size(), 4u);
    EXPECT_THAT(log.results[0], StartsWith("ok app shop.cube1  desktop-test-"));
    EXPECT_EQ(log.results[1], "failed app shop.cube1  failed (desktop test)");
    EXPECT_EQ(log.results[2], "failed app shop.cube1  cancelled");
    EXPECT_THAT(log.results[3], StartsWith("ok app shop.cube1  desktop-test-"));
    EXPECT_NE(log.results[0], log.results[3]) << "every purchase has a transaction id of its own";
}

TEST_F(DesktopBridgeTest, HeadlessRunsBuyAutomatically)
{
    DesktopStoreHost store(DesktopStoreHost::buyAlways());
    Tz_Store::shared()->setHost(&store);
    ASSERT_TRUE(Tz_Store::shared()->sendPayment("app", "shop.gold1", "", ""));
    step();
    ASSERT_EQ(log.results.size(), 1u);
    EXPECT_THAT(log.results[0], StartsWith("ok app shop.gold1  desktop-test-"));
}

TEST_F(DesktopBridgeTest, TheTestGameCentreKeepsTheBestRecordsInItsFile)
{
    const std::string file = folder.path("gamecenter-test.txt");
    {
        // The block ends this host's life before a second one opens the same file, so what is read
        // back must come from disk and not from memory.
        DesktopGameCenterHost centre(file);
        Tz_GameCenter::shared()->setHost(&centre);
        Tz_GameCenter::shared()->requeustConnection();
        Tz_GameCenter::shared()->requestLevel(2, 5);
        Tz_GameCenter::shared()->requestLevel(2, 3);  // lower: the best stays
        Tz_GameCenter::shared()->requestChallenge(2, 2);
        Tz_GameCenter::shared()->requestCampaign10(2, 40);
        Tz_GameCenter::shared()->requestCampaign10(2, 250);  // clamped to done
        step();
        // The connection is the one request that logs an answer; the score and achievement
        // requests leave no line.
        EXPECT_THAT(log.results, ElementsAre("connection ok 1 desktop player (test)"));
        // The shared object was given the address of a local host, so it must let go before the
        // host is destroyed at the end of the block.
        Tz_GameCenter::shared()->setHost(nullptr);
    }
    // Appends an unknown line and a score line without its fields. Reading must skip both and
    // still keep the good records before them.
    std::ofstream(file, std::ios::app) << "garbage line\nscore\n";
    DesktopGameCenterHost reread(file);
    // The level stays at 5 although 3 was sent later, and the 250 sent for campaign10 is stored as
    // 100.
    EXPECT_EQ(reread.getScores(), (std::map<std::string, int>{{"challenge", 2}, {"level", 5}}));
    EXPECT_EQ(reread.getAchievements(), (std::map<std::string, float>{{"campaign10", 100.0f}}));
}

TEST_F(DesktopBridgeTest, ThePostOpensTheSharePageInTheBrowser)
{
    DesktopFacebookHost social;
    Tz_Facebook::shared()->setHost(&social);
    Tz_Facebook::shared()->requestConnect();
    Tz_Facebook::shared()->requestFeed("Map 3 cleared!", "", "https://example.org/g?a=1", "", "icon.png");
    // Queued after the first post, so the refusal applies to the second one.
    device->queueOpenAnswer(false);
    Tz_Facebook::shared()->requestFeed("again", "", "", "", "");
    step();
    // The link and the message are percent-encoded, so the link's own ? and = (%3F and %3D) cannot
    // be taken for parts of the share address. The icon name does not appear in it.
    const std::string page = "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fexample.org%2Fg%3Fa%3D1"
                             "&quote=Map%203%20cleared%21";
    // The refused page is listed too: the device notes the attempt, and the failure shows up in
    // the log instead.
    EXPECT_THAT(device->openedUrls(), ElementsAre(page, DesktopFacebookHost::sharePage("", "again")));
    EXPECT_THAT(log.results, ElementsAre("connection ok desktop (test)", "feed ok " + page,
                                         "feed failed the share page could not be opened"));
}

} // namespace
} // namespace qv::test
