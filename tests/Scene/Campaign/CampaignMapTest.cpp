// The campaign map in the whole game, headless: the page it opens on for the furthest map
// reached, which castles take touches and which are locked, the arrows within the pages, a locked
// castle that cannot be entered; and the page rules on their own.
#include "CampaignTestSupport.h"

#include <string>

namespace qv::test {
namespace {

// Checks the page arithmetic as plain functions, then the map screen in a headless game started
// over a save that sets the furthest map reached. That one number decides the opening page and
// which castles are unlocked, and the tests read both back from the caption and the lock pictures.
// Pages count from 0 in the code but from 1 in the captions, while maps and castles count from 1.
TEST(StageSelectPages, AreWholePagesOfTenAndAlwaysAtLeastOne)
{
    struct Case {
        int maps, pages;
    };
    // Only full pages count, so 35 maps give 3 pages and the last 5 maps have none. Fewer than ten
    // still give one page.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 1}, Case{30, 3}, Case{35, 3}}) {
        EXPECT_EQ(StageSelectUI::pageCountOf(c.maps), c.pages) << c.maps << " maps";
    }
    struct Opening {
        int mapIndex, pages, page;
    };
    // The page is (map - 1) / 10, held between 0 and the last page: map 11 is on page 1, and map
    // 31 of 3 pages falls back from 3 to 2. Map 0 and a count of 0 pages both give page 0.
    for (const Opening c : {Opening{1, 3, 0}, Opening{10, 3, 0}, Opening{11, 3, 1}, Opening{30, 3, 2},
                            Opening{31, 3, 2}, Opening{0, 3, 0}, Opening{5, 0, 0}}) {
        EXPECT_EQ(StageSelectUI::pageOf(c.mapIndex, c.pages), c.page) << "map " << c.mapIndex << " of " << c.pages;
    }
}

TEST(StageSelectPages, CaptionsCountTheCastles)
{
    EXPECT_EQ(StageSelectUI::castleCaption(0), "1st castle");
    EXPECT_EQ(StageSelectUI::castleCaption(1), "2nd castle");
    EXPECT_EQ(StageSelectUI::castleCaption(2), "3rd castle");
    EXPECT_EQ(StageSelectUI::castleCaption(3), "4th castle");
    EXPECT_EQ(StageSelectUI::castleCaption(10), "11th castle");
}

// The shipped campaign has 60 maps.
constexpr int kShippedPages = 6;

class CampaignMapTest : public CampaignTest {
protected:
    // The castles of the page that take touches and the locks shown, as "1..k" strings.
    std::string openCastles() const
    {
        std::string open;
        for (int k = 1; k <= StageSelectUI::kMapsPerPage; ++k) {
            if (!visible(StageSelectUI::kScreenID, "lock" + std::to_string(k) + ":")) {
                open += std::to_string(k) + " ";
            }
        }
        return open;
    }
    std::string caption() const { return text(StageSelectUI::kScreenID, "castletext:"); }
};

// `page` counts from 0 and `caption` from 1. `open` is written as openCastles() returns it, with
// the trailing space.
struct MapCase {
    int furthest;
    int page;
    const char* caption;
    const char* open;
    bool leftShown;
};

// Only the TEST_P cases have a parameter. The TEST_F tests below share this fixture, run once
// each, and must not call GetParam().
class CampaignMapOpeningTest : public CampaignMapTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(CampaignMapOpeningTest, OpensOnThePageOfTheFurthestMapWithTheRestLocked)
{
    const MapCase& c = GetParam();
    SaveFixture save;
    save.currentMap = c.furthest;
    openCampaign(save);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(map()->getPageCount(), kShippedPages);
    EXPECT_EQ(map()->getPage(), c.page);
    EXPECT_EQ(caption(), c.caption);
    // Map 24 is the fourth on page 2, which starts at map 21, so castles 1 to 4 are open and the
    // other six are locked.
    EXPECT_EQ(openCastles(), c.open);
    EXPECT_EQ(visible(StageSelectUI::kScreenID, "left:"), c.leftShown);
    EXPECT_EQ(text(StageSelectUI::kScreenID, "goldtext:"), "1000");
    EXPECT_EQ(text(StageSelectUI::kScreenID, "cubetext:"), "10");
}

INSTANTIATE_TEST_SUITE_P(Furthest, CampaignMapOpeningTest,
                         ::testing::Values(MapCase{1, 0, "1st castle", "1 ", false},
                                           MapCase{11, 1, "2nd castle", "1 ", true},
                                           MapCase{24, 2, "3rd castle", "1 2 3 4 ", true}),
                         [](const auto& info) { return "map" + std::to_string(info.param.furthest); });

TEST_F(CampaignMapOpeningTest, ALockedCastleCannotBeEntered)
{
    openCampaign(SaveFixture{});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "2btn:"));
    game->stepFrames(kFramesPerSecond);
    EXPECT_NE(map(), nullptr) << "a locked castle left the map";
    EXPECT_EQ(characters(), nullptr);
    // A refused tap must not leave the map with its touches off, or the arrows used next would do
    // nothing.
    EXPECT_TRUE(map()->isTouchEnabled());

    // The next page is all locked, and its first castle is no way in either.
    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "right:"));
    game->stepFrame();
    EXPECT_EQ(caption(), "2nd castle");
    EXPECT_EQ(openCastles(), "");
    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "1btn:"));
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(characters(), nullptr);
    // Looking at a later page and tapping there must not move the player's progress.
    EXPECT_EQ(table<CampaignInfo>(eInternalData_CampaignInfo)->getCurrentMapIndex(), 1);
}

TEST_F(CampaignMapOpeningTest, TheArrowsStayWithinThePagesAndSaySoAtTheEnd)
{
    SaveFixture save;
    // Map 41 is the first of page 4, so one page still follows it and that page, maps 51 to 60, is
    // wholly locked.
    save.currentMap = 41;
    openCampaign(save);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(caption(), "5th castle");
    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "right:"));
    game->stepFrame();
    EXPECT_EQ(caption(), "6th castle");
    EXPECT_EQ(openCastles(), "");

    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "right:"));
    answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText("MSG_15"));
    ASSERT_FALSE(HasFatalFailure()) << "paging past the last page tells the player";
    // The page stays at 5, the last one, and does not wrap round to the first as the character
    // screen does.
    EXPECT_EQ(map()->getPage(), kShippedPages - 1);
    EXPECT_EQ(caption(), "6th castle");

    // Five steps back from page 5 reach page 0. The caption is checked at each step, so a tap that
    // skips a page or is lost shows at once.
    for (const char* expected : {"5th castle", "4th castle", "3rd castle", "2nd castle", "1st castle"}) {
        ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "left:"));
        game->stepFrame();
        EXPECT_EQ(caption(), expected);
    }
    // Every map of the first page lies below 41, so no lock is left.
    EXPECT_EQ(openCastles(), "1 2 3 4 5 6 7 8 9 10 ");
    EXPECT_FALSE(visible(StageSelectUI::kScreenID, "left:"));
}

TEST_F(CampaignMapOpeningTest, BackLeadsToTheMainMenu)
{
    openCampaign(SaveFixture{});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "back:"));
    EXPECT_TRUE(game->runUntilScene(eGameScene_MainMenu, 3 * kFramesPerSecond));
}

} // namespace
} // namespace qv::test
