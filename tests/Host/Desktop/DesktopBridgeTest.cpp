#include "DesktopFacebookHost.h"
#include "DesktopGameCenterHost.h"
#include "DesktopStoreHost.h"

#include "../../Engine/TempFolder.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"
#include "Host/Headless/FakeDevice.h"
#include "Platform/Tz_Facebook.h"
#include "Platform/Tz_FacebookDelegate.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_GameCenterDelegate.h"
#include "Platform/Tz_Store.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Platform/Tz_Utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Records the results of every bridge as text.
class Results : public Tz_StoreDelegate, public Tz_GameCenterDelegate, public Tz_FacebookDelegate {
public:
    void resultOk(const std::string&, const std::string& pid, const std::string&, const std::string& text) override
    {
        log.push_back("ok " + pid + " " + text);
    }
    void resultFailed(const std::string&, const std::string& pid, const std::string&, const std::string& text) override
    {
        log.push_back("failed " + pid + " " + text);
    }
    void resultConnectionOk(eTz_GameCenter_Type, const std::string& text) override { log.push_back("centre " + text); }
    void resultConnectionOk(const std::string& text) override { log.push_back("social " + text); }
    void resultConnectionFailed(const std::string& text) override { log.push_back("social failed " + text); }
    void resultFeedOk(const std::string& text) override { log.push_back("feed " + text); }
    void resultFeedFailed(const std::string& text) override { log.push_back("feed failed " + text); }

    std::vector<std::string> log;
};

class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto services = std::make_unique<gfx::Services>();
        auto owned = std::make_unique<FakeDevice>();
        device = owned.get();
        services->device = std::move(owned);
        gfx::Director::getInstance()->setServices(std::move(services));
        Tz_Store::shared()->setDelegate(&results);
        Tz_GameCenter::shared()->setDelegate(&results);
        Tz_Facebook::shared()->setDelegate(&results);
    }
    void TearDown() override
    {
        Tz_Store::purge();
        Tz_GameCenter::purge();
        Tz_Facebook::purge();
        gfx::Director::destroyInstance();
    }
    void step() { gfx::Director::getInstance()->mainLoop(1.0f / 60); }

    Results results;
    FakeDevice* device = nullptr;
    gfx::test::TempFolder folder;
};

TEST_F(DesktopBridgeTest, TheTestStoreEndsAPurchaseAsThePlayerChose)
{
    DesktopStoreHost::Choice choice = DesktopStoreHost::Choice::Buy;
    DesktopStoreHost store([&choice](const std::string&) { return choice; });
    Tz_Store::shared()->setHost(&store);
    for (DesktopStoreHost::Choice c : {DesktopStoreHost::Choice::Buy, DesktopStoreHost::Choice::Fail,
                                       DesktopStoreHost::Choice::Cancel, DesktopStoreHost::Choice::Buy}) {
        choice = c;
        ASSERT_TRUE(Tz_Store::shared()->sendPayment("app", "shop.cube1", "", ""));
        step();
    }
    ASSERT_EQ(results.log.size(), 4u);
    EXPECT_THAT(results.log[0], StartsWith("ok shop.cube1 desktop-test-"));
    EXPECT_EQ(results.log[1], "failed shop.cube1 failed (desktop test)");
    EXPECT_EQ(results.log[2], "failed shop.cube1 cancelled");
    EXPECT_THAT(results.log[3], StartsWith("ok shop.cube1 desktop-test-"));
    EXPECT_NE(results.log[0], results.log[3]) << "every purchase has a transaction id of its own";
}

TEST_F(DesktopBridgeTest, HeadlessRunsBuyAutomatically)
{
    DesktopStoreHost store(DesktopStoreHost::buyAlways());
    Tz_Store::shared()->setHost(&store);
    ASSERT_TRUE(Tz_Store::shared()->sendPayment("app", "shop.gold1", "", ""));
    step();
    ASSERT_EQ(results.log.size(), 1u);
    EXPECT_THAT(results.log[0], StartsWith("ok shop.gold1 "));
}

TEST_F(DesktopBridgeTest, TheTestGameCentreKeepsTheBestRecordsInItsFile)
{
    const std::string file = folder.path("gamecenter-test.txt");
    {
        DesktopGameCenterHost centre(file);
        Tz_GameCenter::shared()->setHost(&centre);
        Tz_GameCenter::shared()->requeustConnection();
        Tz_GameCenter::shared()->requestLevel(2, 5);
        Tz_GameCenter::shared()->requestLevel(2, 3);  // lower: the best stays
        Tz_GameCenter::shared()->requestChallenge(2, 2);
        Tz_GameCenter::shared()->requestCampaign10(2, 40);
        Tz_GameCenter::shared()->requestCampaign10(2, 250);  // clamped to done
        step();
        EXPECT_THAT(results.log, ElementsAre("centre desktop player (test)"));
        Tz_GameCenter::shared()->setHost(nullptr);
    }
    std::ofstream(file, std::ios::app) << "garbage line\nscore\n";
    DesktopGameCenterHost reread(file);
    EXPECT_EQ(reread.getScores(), (std::map<std::string, int>{{"challenge", 2}, {"level", 5}}));
    EXPECT_EQ(reread.getAchievements(), (std::map<std::string, float>{{"campaign10", 100.0f}}));
}

TEST_F(DesktopBridgeTest, ThePostOpensTheSharePageInTheBrowser)
{
    DesktopFacebookHost social;
    Tz_Facebook::shared()->setHost(&social);
    Tz_Facebook::shared()->requestConnect();
    Tz_Facebook::shared()->requestFeed("Map 3 cleared!", "", "https://example.org/g?a=1", "", "icon.png");
    device->queueOpenAnswer(false);
    Tz_Facebook::shared()->requestFeed("again", "", "", "", "");
    step();
    const std::string page = "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fexample.org%2Fg%3Fa%3D1"
                             "&quote=Map%203%20cleared%21";
    EXPECT_THAT(device->openedUrls(), ElementsAre(page, DesktopFacebookHost::sharePage("", "again")));
    EXPECT_THAT(results.log, ElementsAre("social desktop (test)", "feed " + page,
                                         "feed failed the share page could not be opened"));
}

} // namespace
} // namespace qv::test
