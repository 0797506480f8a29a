// The revival offer: a yes/no box with the price and the share restored, a ten-second countdown
// over it that starts at 9 and ends at 0, an offer left alone declined when the time is up (a
// long frame takes only a quarter second off it), and the answer reported once, after which the
// offer takes its box and its digits away.
#include "Support/GameTest.h"

#include "Kernel/Globals.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Scene/GameScene.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"

#include <memory>
#include <vector>

namespace qv::test {
namespace {

// The match control's side of the offer: what its receiver heard.
class MatchSide : public RegistryCallFunctoion {
public:
    void reciverRevival(void*, void* process)
    {
        answers->push_back(static_cast<CP_RevivalControl*>(process)->isAccepted());
    }
    std::shared_ptr<std::vector<bool>> answers = std::make_shared<std::vector<bool>>();
};

class RevivalControlTest : public GameTest {
protected:
    void SetUp() override { launchToMainMenu(false); }

    // Offers a revival as the match control does and waits until the box has settled.
    void offer(int cubes = 50, int price = 30, float share = 0.5f)
    {
        revival = new CP_RevivalControl(cubes, price, share);
        RegistryExcute::resetCallFuctor(
            RegistryCallFunctor::createFunctor(&match, nullptr, nullptr, &MatchSide::reciverRevival), revival);
        SI_GameCommandProcess::addGameCommand(revival);
        ASSERT_TRUE(game->runUntilScreen(MessageBoxAlter::kScreenID, kFramesPerSecond)) << "no revival box";
        ASSERT_TRUE(game->runUntil([&] { return revival->getDigit(9) != nullptr; }, kFramesPerSecond))
            << "no countdown digits";
        game->stepFrames(kFramesPerSecond / 2);   // the card drops in
    }

    MessageBoxUI* box() const { return dynamic_cast<MessageBoxUI*>(game->findScreen(MessageBoxAlter::kScreenID)); }

    // The countdown digits the exclusive layer holds, and which of them show.
    std::vector<int> digitsInLayer(bool visibleOnly) const
    {
        std::vector<int> found;
        LayerPrcess* layer = game->getCurrentScene()->getLayer(kLayerExclusiveUI);
        for (Entity* entity : layer->getEntities()) {
            const std::string& name = entity->getEntityName();
            if (name.rfind("time_round", 0) == 0 && (!visibleOnly || entity->isVisible())) {
                found.push_back(name[10] - '0');
            }
        }
        return found;
    }

    // Runs the countdown by hand in frames of `dt`, `count` times, while it runs.
    void count(float dt, int frames)
    {
        for (int i = 0; i < frames && revival->isRunning(); ++i) {
            revival->updateCommandSource(dt);
        }
    }

    MatchSide match;
    CP_RevivalControl* revival = nullptr;   // owned by the command pool
};

TEST_F(RevivalControlTest, TheBoxAsksForThePriceAndTheShareRestored)
{
    offer(50, 30, 0.5f);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getMessage(), "Revive for 30 Cubes and recover 50% HP?");
    EXPECT_EQ(digitsInLayer(false).size(), 10u);
    EXPECT_EQ(digitsInLayer(true), std::vector<int>{9});
    const Entity* nine = revival->getDigit(9);
    EXPECT_FLOAT_EQ(nine->getPosition().x, gScreenWidth * 0.5f);
    EXPECT_FLOAT_EQ(nine->getPosition().y, gScreenHeight - CP_RevivalControl::kDigitDrop);
}

TEST_F(RevivalControlTest, TheAnswerGoesToTheMatchControlOnceAndTheOfferLeavesWithItsDigits)
{
    struct Case {
        const char* button;
        bool accepted;
    };
    for (const Case& c : {Case{"yes:", true}, Case{"no:", false}}) {
        SCOPED_TRACE(c.button);
        match.answers->clear();
        offer();
        ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, c.button));
        ASSERT_TRUE(game->runUntil([&] { return !match.answers->empty(); }, 2 * kFramesPerSecond)) << "no answer";
        game->stepFrames(kFramesPerSecond);
        EXPECT_EQ(*match.answers, std::vector<bool>{c.accepted});
        EXPECT_FALSE(inCommandPool(revival));
        EXPECT_EQ(box(), nullptr);
        EXPECT_TRUE(digitsInLayer(false).empty());
    }
}

TEST_F(RevivalControlTest, TheCountdownStartsAtNineAndEndsAtZero)
{
    struct Case {
        float elapsed;
        int digit;
    };
    const Case cases[] = {
        {0.0f, 9},  {0.016f, 9}, {0.99f, 9}, {1.0f, 9}, {1.01f, 8}, {5.5f, 4},
        {9.0f, 1},  {9.01f, 0},  {9.99f, 0}, {10.0f, 0}, {10.5f, 0}, {1000.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(CP_RevivalControl::countdownDigit(c.elapsed), c.digit);
    }

    // In the offer: frames of nothing, then of a sixtieth, then on to the last frame.
    offer();
    const float shown = revival->getElapsed();
    ASSERT_LT(shown, 1.0f);
    count(0.0f, 3);
    EXPECT_EQ(revival->getShownDigit(), 9);
    while (revival->getElapsed() + 0.05f <= 1.0f) {
        count(0.05f, 1);
    }
    EXPECT_EQ(revival->getShownDigit(), 9);
    count(0.05f, 1);
    EXPECT_EQ(revival->getShownDigit(), 8);
    game->stepFrame();
    EXPECT_EQ(digitsInLayer(true), std::vector<int>{8});
    count(0.25f, 35);   // 9.8 s in
    EXPECT_TRUE(revival->isRunning());
    EXPECT_EQ(revival->getShownDigit(), 0);
    EXPECT_EQ(digitsInLayer(true), std::vector<int>{0});
    EXPECT_TRUE(match.answers->empty());
}

TEST_F(RevivalControlTest, AnOfferLeftAloneIsDeclinedWhenTheTimeIsUpAndALongFrameTakesAQuarterSecond)
{
    offer();
    const float before = revival->getElapsed();
    count(12.0f, 1);
    EXPECT_TRUE(revival->isRunning()) << "a 12 s frame must not end the offer";
    EXPECT_NEAR(revival->getElapsed() - before, 0.25f, 1e-5f);
    EXPECT_EQ(revival->getShownDigit(), CP_RevivalControl::countdownDigit(before + 0.25f));

    count(0.25f, 100);
    EXPECT_FALSE(revival->isRunning());
    EXPECT_GT(revival->getElapsed(), CP_RevivalControl::kCountdownSeconds);
    EXPECT_EQ(*match.answers, std::vector<bool>{false});
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(*match.answers, std::vector<bool>{false}) << "the box's own answer comes to nothing more";
    EXPECT_FALSE(inCommandPool(revival));
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(digitsInLayer(false).empty());
}

TEST_F(RevivalControlTest, AnOfferRemovedWithTheBattleTakesItsBoxAlongAndAnswersNothing)
{
    offer();
    SI_GameCommandProcess::removeGameCommand(revival);
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(box(), nullptr) << "a box left up would hold the game";
    EXPECT_TRUE(digitsInLayer(false).empty());
    EXPECT_TRUE(match.answers->empty());
}

} // namespace
} // namespace qv::test
