// The four block gauges on the whole board, headless: points grow the bar, a full gauge flashes,
// sends its stars and, once they have landed, one full notice to the battle centre; points that
// come meanwhile wait; the maximum is the selected character's, and never below one.
#include "BoardActionTestSupport.h"

#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotGuageControl.h"
#include "Data/Messages/SI_SlotGuageInfo.h"
#include "Data/Records/SlotData.h"
#include "Scene/Stage/Board/SI_SlotGuageResource.h"

#include <gmock/gmock.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qv::test {
namespace {

// Drives the attack gauge, and at times its three siblings, through a headless board and checks
// its value, pictures and the notices it sends. Each test first calls start(), which stores the
// maxima, starts the board and waits for the attack gauge's pictures. It then sends points and
// steps frames until a state, a notice or rest is reached. The tests follow a gauge from growing
// through the full flash and the wait for its stars to the notice and back to rest. The notice
// count belongs to the whole board, so tests count on points having gone to one kind.
class SlotGuageControlTest : public BoardActionTest {
protected:
    // The maxima are in the order attack first, skill last, and must be set before the board
    // starts. The listener is in place before any points are sent, so no notice is missed. The
    // wait covers the attack gauge only: its maximum and its white overlay arrive over some
    // frames.
    void start(const std::array<int, 4>& maxima)
    {
        setGuageMaxima(maxima);
        startBoard();
        listenToCentre();
        ASSERT_TRUE(game->runUntil([&] { return attack()->getMaximum() > 0 && attack()->getWhiteOverlay() != nullptr; },
                                   kFramesPerSecond));
    }

    static CP_SlotGuageControl* attack() { return guage(eSlotBlock_Attack); }

    // The part of the bar's width that shows.
    static float shownWidth() { return attack()->getBar()->getTextureRect().size.width; }

    // Watches the attack gauge alone; a test that feeds another kind has to wait for that gauge
    // itself.
    bool settle()
    {
        return game->runUntil([&] { return attack()->isAtRest(); }, 5 * kFramesPerSecond);
    }
};

TEST_F(SlotGuageControlTest, EachGuageTakesItsMaximumFromTheSelectedCharacter)
{
    // Four different maxima, so a gauge that took its neighbour's value would be noticed. Kinds
    // count from one, hence the kind - 1 index.
    start({5, 7, 9, 12});
    const int expected[] = {5, 7, 9, 12};
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        ASSERT_NE(guage(kind), nullptr) << "kind " << kind;
        EXPECT_EQ(guage(kind)->getMaximum(), expected[kind - 1]) << "kind " << kind;
        EXPECT_EQ(guage(kind)->getBlockType(), kind);
    }
}

TEST_F(SlotGuageControlTest, PointsGrowTheBarUnderTheWhiteOverlayToTheirShareOfTheMaximum)
{
    start({10, 10, 10, 10});
    const float full = shownWidth();
    ASSERT_FLOAT_EQ(full, 0.0f) << "an empty gauge shows nothing";
    // The bar is cropped, not scaled: the texture keeps its full width while the texture rect
    // shows the filled share. 2 + 3 points of 10 must therefore show half of this width.
    const float width = attack()->getBar()->getTexture()->getContentSize().width;
    sendPoints(eSlotBlock_Attack, 1, 2);
    sendPoints(eSlotBlock_Attack, 1, 3);
    EXPECT_EQ(attack()->getDisplayState(), CP_SlotGuageControl::kGrowing);
    EXPECT_TRUE(attack()->getWhiteOverlay()->isVisible());
    ASSERT_TRUE(settle());
    EXPECT_EQ(attack()->getValue(), 5);
    EXPECT_FLOAT_EQ(shownWidth(), width * 0.5f);
    EXPECT_FALSE(attack()->getWhiteOverlay()->isVisible());
    EXPECT_EQ(fullNotices(), 0);
    EXPECT_EQ(guage(eSlotBlock_Magic)->getValue(), 0) << "points go to their own kind only";
}

TEST_F(SlotGuageControlTest, AFullGuageSendsOneNoticeOnlyAfterItsStarsHaveLandedAndKeepsTheRest)
{
    start({10, 10, 10, 10});
    // A four-run (2 points a block) brings it to 8, a three-run fills it with one to spare.
    for (int block = 0; block < 4; ++block) {
        sendPoints(eSlotBlock_Attack, 1, 2);
    }
    ASSERT_TRUE(settle());
    ASSERT_EQ(attack()->getValue(), 8);
    for (int block = 0; block < 3; ++block) {
        // 8 + 3 = 11 against a maximum of 10: the gauge fills and one point stays over until the
        // sequence ends.
        sendPoints(eSlotBlock_Attack, 1, 1);
    }

    bool sawStars = false;
    bool fullFlash = false;
    // The flash and the wait are passing states, so the condition is also used as a probe that
    // notes them frame by frame. It ends on the first notice; until then, each frame seen waiting
    // must have no notice and at least one star still out.
    ASSERT_TRUE(game->runUntil(
        [&] {
            fullFlash = fullFlash || attack()->getDisplayState() == CP_SlotGuageControl::kFullFlash;
            if (attack()->getDisplayState() == CP_SlotGuageControl::kWaiting) {
                sawStars = true;
                EXPECT_EQ(fullNotices(), 0) << "no notice while the stars fly";
                EXPECT_FALSE(attack()->getStarPool().isAllBack());
            }
            return fullNotices() > 0;
        },
        5 * kFramesPerSecond));
    EXPECT_TRUE(fullFlash);
    EXPECT_TRUE(sawStars);
    EXPECT_TRUE(attack()->getStarPool().isAllBack());
    ASSERT_TRUE(settle());
    EXPECT_EQ(fullNotices(), 1);
    EXPECT_EQ(earnedBlocks(eSlotBlock_Attack), 1);
    EXPECT_EQ(attack()->getValue(), 1) << "the spare point is added after the full sequence";
}

TEST_F(SlotGuageControlTest, TheStarsLeaveFromTheMiddleOfTheFullBarAndFlyToTheBattleBar)
{
    start({1, 1, 1, 1});
    sendPoints(eSlotBlock_Attack, 1, 1);
    ASSERT_TRUE(game->runUntil([&] { return attack()->getDisplayState() == CP_SlotGuageControl::kWaiting; }, kFramesPerSecond));
    std::vector<Entity*> stars;
    // The stars hang directly on the HUD and are told apart by their picture's name. The count
    // check below would also fail if an earlier set had been left there.
    for (const auto& child : hud->getChildren()) {
        auto* entity = dynamic_cast<Entity*>(child.get());
        if (entity != nullptr && entity->getEntityName() == "puzzlegage_bright2.png") {
            stars.push_back(entity);
        }
    }
    ASSERT_EQ(stars.size(), static_cast<std::size_t>(CP_SlotGuageControl::kStarCount));
    // The attack bar sits at (34, 9) in its frame at (6, 50); its full bar stood at its middle.
    const float barWidth = attack()->getBar()->getTexture()->getContentSize().width;
    // The stars are placed in HUD coordinates, so the offsets of frame and bar add up: x is 40
    // plus half the bar's width, y is 59. This is checked in the first frame seen waiting, before
    // the flight has carried them off.
    const gfx::Point start(6 + 34 + barWidth / 2, 50 + 9);
    for (Entity* star : stars) {
        EXPECT_NEAR(star->getPosition().x, start.x, 0.5f);
        EXPECT_NEAR(star->getPosition().y, start.y, 0.5f);
        EXPECT_TRUE(star->isVisible());
    }
    // Keeps the top height of all stars over the flight. The comparison below thus fails both for
    // stars that stop short and for one that overshoots the target.
    float highest = 0;
    ASSERT_TRUE(game->runUntil(
        [&] {
            for (Entity* star : stars) {
                highest = std::max(highest, star->getPosition().y);
            }
            return attack()->isAtRest();
        },
        3 * kFramesPerSecond));
    EXPECT_FLOAT_EQ(highest, CP_SlotGuageControl::kStarTargetY);
    for (Entity* star : stars) {
        EXPECT_FALSE(star->isVisible()) << "landed stars are hidden again";
    }
    EXPECT_EQ(fullNotices(), 1);
}

TEST_F(SlotGuageControlTest, PointsThatComeDuringTheFullSequenceWaitAndAreAddedAfterIt)
{
    start({4, 4, 4, 4});
    sendPoints(eSlotBlock_Attack, 4, 1);
    ASSERT_TRUE(game->runUntil([&] { return attack()->getDisplayState() == CP_SlotGuageControl::kFullFlash; }, kFramesPerSecond));
    sendPoints(eSlotBlock_Attack, 1, 3);
    // The late points are queued as one entry of 3. After the full sequence the value starts again
    // from 0, so it ends at 3, not 7.
    EXPECT_THAT(attack()->getPendingAmounts(), ::testing::ElementsAre(3));
    EXPECT_EQ(attack()->getValue(), 4) << "the full gauge is not touched";
    ASSERT_TRUE(settle());
    EXPECT_EQ(fullNotices(), 1);
    EXPECT_EQ(attack()->getValue(), 3);
}

TEST_F(SlotGuageControlTest, PointsBeyondSeveralMaximaFillTheGuageOnceForEachMaximum)
{
    start({2, 2, 2, 2});
    // 3 + 3 = 6 points against a maximum of 2 make three full sequences with nothing over. The
    // count is checked again after settling, to catch a fourth notice.
    sendPoints(eSlotBlock_Attack, 1, 3);
    sendPoints(eSlotBlock_Attack, 1, 3);
    ASSERT_TRUE(game->runUntil([&] { return fullNotices() == 3; }, 10 * kFramesPerSecond));
    ASSERT_TRUE(settle());
    EXPECT_EQ(fullNotices(), 3);
    EXPECT_EQ(earnedBlocks(eSlotBlock_Attack), 3);
    EXPECT_EQ(attack()->getValue(), 0);
}

TEST_F(SlotGuageControlTest, TheHudsNodesGivenAgainMoveThePicturesOverWithoutLoadingThemTwice)
{
    start({10, 10, 10, 10});
    sendPoints(eSlotBlock_Attack, 5, 1);
    ASSERT_TRUE(settle());
    // A retry builds the HUD again: a new bar in a new frame.
    gfx::RefPtr<gfx::Sprite> trough(gfx::Sprite::create("gauge_frame_attack.png"));
    trough->setAnchorPoint({0, 0});
    trough->setPosition({6, 50});
    hud->addChild(trough.get());
    gfx::RefPtr<gfx::Sprite> bar(gfx::Sprite::create("gauge_attack.png"));
    bar->setAnchorPoint({0, 0});
    bar->setPosition({34, 9});
    trough->addChild(bar.get());
    auto* again = new SI_SlotGuageResource(0);
    again->commandKind = CP_SlotGuageControl::kindOf(eSlotBlock_Attack);
    again->uiOwner = hud;
    again->bar = bar;
    again->anchor = guageAnchors[0];
    GameCommandPool::sendSubjectInfo(again);
    game->stepFrames(5);

    EXPECT_EQ(attack()->getBar(), bar.get());
    EXPECT_EQ(attack()->getWhiteOverlay()->getParent(), bar.get());
    EXPECT_EQ(attack()->getFullBar()->getParent(), bar.get());
    // Still one set of stars: the new nodes must not make the pool create a second.
    EXPECT_EQ(attack()->getStarPool().getCreatedCount(), CP_SlotGuageControl::kStarCount);
    EXPECT_FLOAT_EQ(bar->getTextureRect().size.width, bar->getTexture()->getContentSize().width * 0.5f)
        << "the new bar shows the value at once";
    // 5 + 5 reaches the maximum of 10, which shows that the value survived the move and that the
    // full sequence works with the new bar.
    sendPoints(eSlotBlock_Attack, 5, 1);
    ASSERT_TRUE(game->runUntil([&] { return fullNotices() == 1 && attack()->isAtRest(); }, 5 * kFramesPerSecond));
}

TEST_F(SlotGuageControlTest, TheHudsNodesGivenAgainDuringTheFullSequenceEarnNoSecondBlock)
{
    start({3, 3, 3, 3});
    sendPoints(eSlotBlock_Attack, 3, 1);
    ASSERT_TRUE(game->runUntil([&] { return attack()->getDisplayState() == CP_SlotGuageControl::kWaiting; }, kFramesPerSecond));
    // The same nodes are sent again while the stars are in flight, when the value has not yet been
    // spent. Taking them must not start the sequence anew; the extra second after settling leaves
    // time for a wrong second notice to show.
    auto* again = new SI_SlotGuageResource(0);
    again->commandKind = CP_SlotGuageControl::kindOf(eSlotBlock_Attack);
    again->uiOwner = hud;
    again->bar = guageBars[0];
    again->anchor = guageAnchors[0];
    GameCommandPool::sendSubjectInfo(again);
    ASSERT_TRUE(settle());
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(fullNotices(), 1);
    EXPECT_EQ(attack()->getValue(), 0);
}

TEST_F(SlotGuageControlTest, AMaximumBelowOneCountsAsOneSoOnePointEarnsExactlyOneBlock)
{
    // A character record without the values: every gauge would be full for ever.
    start({0, -3, 0, 0});
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        EXPECT_EQ(guage(kind)->getMaximum(), 1) << "kind " << kind;
    }
    // With a maximum of 0 or -3 an empty gauge would already satisfy "value has reached maximum".
    // A second without points shows that the raised maximum of 1 prevents this.
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(fullNotices(), 0) << "an empty gauge is not full";
    sendPoints(eSlotBlock_Magic, 1, 1);
    ASSERT_TRUE(game->runUntil([&] { return guage(eSlotBlock_Magic)->isAtRest() && fullNotices() > 0; }, 5 * kFramesPerSecond));
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(fullNotices(), 1);
    EXPECT_EQ(earnedBlocks(eSlotBlock_Magic), 1);
}

TEST_F(SlotGuageControlTest, AGuageThatFillsBeforeItsStarsHaveComeStillSendsItsNoticeAndComesToRest)
{
    start({3, 3, 3, 3});
    // A gauge of its own, played by hand before any frame could bring its pictures: it has its
    // maximum and a bar of the HUD, but no overlay, full bar or stars yet.
    SlotData attackData;
    attackData.slotType = eSlotBlock_Attack;
    auto* early = new CP_SlotGuageControl(CP_SlotGuageControl::kindOf(eSlotBlock_Attack), attackData);
    SI_SlotGuageInfo maximum(0);
    maximum.maximum = 1;
    early->reciverSlotGuageInfo(nullptr, &maximum);
    // A sprite of its own on the shared texture: it has the real bar's width, but the cropping
    // does not touch the bar of the board's own attack gauge.
    gfx::RefPtr<gfx::Sprite> bar(gfx::Sprite::createWithTexture(guageBars[0]->getTexture()));
    guageBars[0]->getParent()->addChild(bar.get());
    SI_SlotGuageResource resource(0);
    resource.uiOwner = hud;
    resource.bar = bar;
    resource.anchor = guageAnchors[0];
    early->subjectDispatch(&resource);
    ASSERT_EQ(early->getStarPool().getPooledCount(), 0) << "the stars are still on their way";

    early->pushGuage(1);
    // Only this gauge is updated, not the game, so its pictures stay absent throughout. The frame
    // limit turns a gauge stuck waiting for stars into a failed check instead of an endless loop.
    for (int frame = 0; frame < 10 * kFramesPerSecond && !early->isAtRest(); ++frame) {
        early->updateCommandSource(1.0f / kFramesPerSecond);
    }
    EXPECT_TRUE(early->isAtRest()) << "the gauge stopped in state " << early->getDisplayState();
    EXPECT_EQ(early->getValue(), 0);
    game->stepFrame();
    EXPECT_EQ(fullNotices(), 1) << "the earned block is not lost";
    // Played by hand, the gauge is also ended by hand, before its bar is taken out of the HUD.
    early->deleteCommandSource();
    bar->removeFromParent();
}

} // namespace
} // namespace qv::test
