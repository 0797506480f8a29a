// The end of a battle: the win scene pays the reward once, plays the fighters' poses, the banner,
// the flash and the petals, tells the mode tables and the battle's processes, and goes; the lose
// scene walks the loser into the spotlight and opens the lose screen's buttons. A battle shows
// one result, however often it is reported.
#include "BattleTestSupport.h"

#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Ui/Menu.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Battle/CP_SceneLose.h"
#include "Scene/Stage/Battle/CP_SceneWin.h"
#include "Scene/Stage/Battle/SI_LoseResource.h"

#include <algorithm>

namespace qv::test {
namespace {

// Plays a battle's win and lose scenes in the running game and judges them by their traces: the
// player's gold, the nodes on the stage and the codes that probe processes record. The fixture
// first feeds the survival table a mode start and an opponent, then starts the battle, so a test
// has only to add a scene and step frames until the ending code reaches the centre probe. A lose
// scene gets its nodes from the fixture's lose screen, which has to be built before a lose scene
// that is to play through.
constexpr int kModeStartedCode = 0x20002;

// The battle screen's lose nodes: the lose node, the main-menu and retry buttons in one menu, and
// the retry's cube price; all hidden and the menu without touches, as the battle screen has them.
struct LoseScreen {
    gfx::RefPtr<gfx::Node> loseNode;
    gfx::RefPtr<gfx::Menu> menu;
    // Entries 0 and 1 are the two buttons and go into the menu; entry 2 is the price and goes
    // straight onto the screen.
    std::array<gfx::RefPtr<gfx::Node>, SI_LoseResource::kNodeCount> nodes;
    int mode = StageInfo::MODE_SURVIVAL;
};

// A lose scene whose question to the battle screen the test answers with its own nodes.
class ScriptedSceneLose : public CP_SceneLose {
public:
    ScriptedSceneLose(AvataEntity* me, AvataEntity* other, const LoseScreen& screen)
        : CP_SceneLose(me, other), screen(screen)
    {
    }

    // Answers inside the request itself, so no frame has to pass before the scene has its nodes.
    // The answer lives on the stack and is gone when this returns, so the receiver has to take
    // what it needs during the call.
    void requestLoseResource() override
    {
        SI_LoseResource answer(0);
        answer.loseNode = screen.loseNode;
        answer.nodes = screen.nodes;
        answer.mode = screen.mode;
        reciverLoseResource(nullptr, &answer);
    }

private:
    // A reference, so the scene sees the fixture's lose screen as it stands when the question
    // comes; the fixture's member has to outlive the scene's use of it.
    const LoseScreen& screen;
};

class ResultSceneTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so it has to be
        // asked for here before anything is built on the launched game.
        if (HasFatalFailure()) {
            return;
        }
        uiManager = new CodeProbe(CP_SceneWin::kStageUIManagerKind);
        SI_GameCommandProcess::addGameCommand(uiManager);
        // Survival is being played and the versus screen has named the opponent.
        InternalDataPool* data = InternalDataPool::vObject.load();
        auto* started = new SI_Message(0);
        started->code = kModeStartedCode;
        started->addObserveID(eInternalData_SurvivalInfo);
        data->addSubjectInfo(started);
        auto* versus = new SI_StageUIInfo(0);
        versus->addObserveID(eInternalData_SurvivalInfo);
        data->addSubjectInfo(versus);
        // Two frames let the pool deal with both messages. The check after them matters to the
        // tests that later expect an empty opponent: with none named at the start, they would pass
        // without the table hearing of a win.
        game->stepFrames(2);
        ASSERT_FALSE(survival()->getCurrentOpponent().empty());
        startBattle(battleOf("IronWarrior", "SwiftArcher", StageInfo::MODE_SURVIVAL));
    }

    static StageInfo* survival()
    {
        return static_cast<StageInfo*>(InternalDataPool::vObject.load()->getGameData(eInternalData_SurvivalInfo));
    }
    static int gold() { return InternalDataPool::vObject.load()->getGameInfomation()->getGold(); }
    // The probe's list grows through the whole test, so a test that waits for the same code a
    // second time has to clear it in between.
    static int count(const CodeProbe* probe, int code)
    {
        return static_cast<int>(std::count(probe->codes->begin(), probe->codes->end(), code));
    }

    // The scene starts on a later frame, not in this call. Once it has ended, the tests use the
    // returned pointer just to look it up in the pool.
    CP_SceneWin* addWin(int reward)
    {
        auto* scene = new CP_SceneWin(battle->getMyAvata(), battle->getOtherAvata(), reward);
        SI_GameCommandProcess::addGameCommand(scene);
        return scene;
    }
    CP_SceneLose* addLose()
    {
        auto* scene = new ScriptedSceneLose(battle->getMyAvata(), battle->getOtherAvata(), loseScreen);
        SI_GameCommandProcess::addGameCommand(scene);
        return scene;
    }

    void buildLoseScreen(int mode)
    {
        loseScreen.mode = mode;
        loseScreen.loseNode.reset(gfx::Node::create());
        loseScreen.menu.reset(gfx::Menu::create());
        loseScreen.menu->setTouchEnabled(false);
        screen->addChild(loseScreen.loseNode.get());
        screen->addChild(loseScreen.menu.get());
        for (std::size_t i = 0; i < loseScreen.nodes.size(); ++i) {
            loseScreen.nodes[i].reset(gfx::Node::create());
            (i < 2 ? static_cast<gfx::Node*>(loseScreen.menu.get()) : screen.get())->addChild(loseScreen.nodes[i].get());
        }
        // The menu itself is not hidden; its buttons are, and its touches are off. Both have to
        // change before the player can answer.
        for (gfx::Node* node : {loseScreen.loseNode.get(), loseScreen.nodes[0].get(), loseScreen.nodes[1].get(),
                                loseScreen.nodes[2].get()}) {
            node->setVisible(false);
        }
    }

    CodeProbe* uiManager = nullptr;
    LoseScreen loseScreen;
};

TEST_F(ResultSceneTest, AWinPaysItsRewardOnceShowsTheBannerAndTellsTheTablesAndTheBattle)
{
    const int before = gold();
    CP_SceneWin* win = addWin(170);
    game->stepFrames(2);
    EXPECT_EQ(gold(), before + 170) << "the reward is paid on entry";
    ASSERT_TRUE(game->runUntil([&] { return win->getBanner() != nullptr; }, kFramesPerSecond));
    EXPECT_EQ(battle->getMyAvata()->getCurrentAnimation(), battle->getMyAvata()->getAnimation("win"));
    EXPECT_EQ(battle->getOtherAvata()->getCurrentAnimation(), battle->getOtherAvata()->getAnimation("lose"));

    Entity* banner = win->getBanner();
    // The banner is made some time before it is shown, so having a parent, not merely existing,
    // marks the moment it comes onto the stage.
    ASSERT_TRUE(game->runUntil([&] { return banner->getParent() != nullptr; }, 5 * kFramesPerSecond))
        << "the banner never came after the win pose";
    gfx::Node* background = battle->getMyAvata()->getParent();
    EXPECT_EQ(banner->getParent(), background->getParent());
    EXPECT_EQ(banner->getZOrder(), CP_SceneWin::kBannerDepth);
    const gfx::Size size = background->getContentSize();
    // The banner is a sibling of the background, not its child, so the spot is worked out in the
    // background's own space and then carried into the parent's. The floor comes before the
    // transform: a background 385 wide gives x 192, not 192.5, and the rise is added to the half
    // height before that is rounded down.
    const gfx::Point place = background->getNodeToParentTransform().apply(
        gfx::Point(std::floor(size.width * 0.5f), std::floor(size.height * 0.5f + CP_SceneWin::kBannerRise)));
    EXPECT_EQ(banner->getPosition(), place);
    ASSERT_NE(win->getRewardLabel(), nullptr);
    EXPECT_EQ(win->getRewardLabel()->getString(), "Reward : 170 Gold");
    EXPECT_EQ(win->getRewardLabel()->getPosition(), gfx::Point(place.x, place.y - CP_SceneWin::kLabelDrop));

    ASSERT_TRUE(game->runUntil([&] { return win->getFlash()->getParent() != nullptr; }, kFramesPerSecond));
    EXPECT_EQ(win->getFlash()->getZOrder(), CP_SceneWin::kFlashDepth);
    // The petals need not all join the stage in the flash's first frame; half a second later every
    // one of them has to be there.
    game->stepFrames(kFramesPerSecond / 2);
    int flying = 0;
    for (int i = 0; i < CP_SceneWin::kPollenCount; ++i) {
        ASSERT_NE(win->getPollen(i), nullptr);
        flying += win->getPollen(i)->getParent() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(flying, CP_SceneWin::kPollenCount);

    ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_SceneWin::kCodeWinOver) > 0; }, 5 * kFramesPerSecond))
        << "the win scene never finished";
    // The extra frames give a second ending code time to arrive, so that the count of one means
    // something, and let the other listeners and the pool's removal catch up.
    game->stepFrames(2);
    EXPECT_EQ(count(centre, CP_SceneWin::kCodeWinOver), 1);
    EXPECT_EQ(count(uiManager, CP_SceneWin::kCodeRoundReady), 1);
    EXPECT_EQ(count(cheatBlocks, CP_SceneWin::kCodeRoundReady), 1);
    EXPECT_TRUE(survival()->getCurrentOpponent().empty()) << "the mode table heard of the win";
    EXPECT_FALSE(inCommandPool(win));
    EXPECT_EQ(banner->getParent(), nullptr);
    // The same sum as on entry: the end of the scene must not pay again.
    EXPECT_EQ(gold(), before + 170);
}

TEST_F(ResultSceneTest, AResultReportedTwiceIsShownAndPaidOnce)
{
    const int before = gold();
    addWin(170);
    addWin(170);
    // Both wins go in before a frame runs, so they meet in the same frame; the loss comes one
    // frame later, with a win already on. No lose screen is built, as the loss is expected to be
    // dropped.
    game->stepFrame();
    CP_SceneLose* lose = addLose();
    game->stepFrames(2);
    EXPECT_FALSE(inCommandPool(lose)) << "a loss after the win is not played";
    ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_SceneWin::kCodeWinOver) > 0; }, 10 * kFramesPerSecond));
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(gold(), before + 170);
    EXPECT_EQ(count(centre, CP_SceneWin::kCodeWinOver), 1);
    EXPECT_EQ(count(centre, CP_SceneLose::kCodeLoseOver), 0);
    EXPECT_EQ(count(uiManager, CP_SceneWin::kCodeRoundReady), 1);
}

TEST_F(ResultSceneTest, ARewardOfNothingOrLessTakesNoGold)
{
    for (const int reward : {0, -500}) {
        SCOPED_TRACE(reward);
        // Both rewards are played in one battle, the second after the first scene has ended.
        // Without the clearing, the first scene's ending code would satisfy the wait at once and
        // the second reward would go unchecked.
        centre->codes->clear();
        const int before = gold();
        addWin(reward);
        ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_SceneWin::kCodeWinOver) > 0; }, 10 * kFramesPerSecond));
        game->stepFrames(2);
        EXPECT_EQ(gold(), before);
    }
}

TEST_F(ResultSceneTest, TheLoserStepsIntoTheSpotlightAndTheLoseScreenOpens)
{
    struct Case {
        const char* name;
        int mode;
        bool priceShown;   // a retry costs cubes outside the campaign and a heart in it
    };
    for (const Case& c : {Case{"survival", StageInfo::MODE_SURVIVAL, true}, Case{"campaign", StageInfo::MODE_CAMPAIGN, false}}) {
        SCOPED_TRACE(c.name);
        buildLoseScreen(c.mode);
        centre->codes->clear();
        AvataEntity* me = battle->getMyAvata();
        AvataEntity* other = battle->getOtherAvata();
        gfx::Node* background = me->getParent();
        // Serves twice: the step forward is measured from here, and the fighter is put back here
        // for the next case.
        const gfx::Point from = me->getPosition();
        CP_SceneLose* lose = addLose();
        game->stepFrames(2);
        EXPECT_EQ(me->getCurrentAnimation(), me->getAnimation("lose"));
        EXPECT_EQ(other->getCurrentAnimation(), other->getAnimation("win"));
        // The mode came with the scripted answer, so this also shows that the question was asked
        // and answered by now.
        EXPECT_EQ(lose->getMode(), c.mode);

        ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_SceneLose::kCodeLoseOver) > 0; }, 10 * kFramesPerSecond))
            << "the lose scene never finished";
        EXPECT_TRUE(lose->isLoseAnimationEnded());
        EXPECT_EQ(me->getPosition(), gfx::Point(from.x + CP_SceneLose::kStepForward.x, from.y + CP_SceneLose::kStepForward.y));
        EXPECT_EQ(me->getZOrder(), CP_SceneLose::kPlayerDepth);
        ASSERT_NE(lose->getSpotlight(), nullptr);
        EXPECT_EQ(lose->getSpotlight()->getParent(), background);
        EXPECT_EQ(lose->getSpotlight()->getPosition(), gfx::Point(me->getPosition().x, me->getPosition().y - CP_SceneLose::kSpotlightDrop));
        ASSERT_NE(lose->getBanner(), nullptr);
        EXPECT_TRUE(lose->getBanner()->isVisible());
        EXPECT_EQ(lose->getBanner()->getOpacity(), 255);
        EXPECT_TRUE(loseScreen.loseNode->isVisible());
        EXPECT_TRUE(loseScreen.menu->isTouchEnabled());
        EXPECT_TRUE(loseScreen.nodes[0]->isVisible());
        EXPECT_TRUE(loseScreen.nodes[1]->isVisible());
        // Visibility alone would also hold for a button still half transparent.
        EXPECT_EQ(loseScreen.nodes[1]->getOpacity(), 255);
        EXPECT_EQ(loseScreen.nodes[2]->isVisible(), c.priceShown);
        // A second more in the pool must not make the waiting scene report its end again.
        game->stepFrames(kFramesPerSecond);
        EXPECT_EQ(count(centre, CP_SceneLose::kCodeLoseOver), 1);
        EXPECT_TRUE(inCommandPool(lose)) << "the lose scene stays until the stage removes it";

        // The stage removes it (a retry): its pictures leave the stage, the fighters come back.
        SI_GameCommandProcess::removeGameCommand(lose);
        game->stepFrame();
        EXPECT_FALSE(inCommandPool(lose));
        // The background is expected to hold the two fighters and nothing else, so any other child
        // counts as left over from the scene.
        for (const gfx::RefPtr<gfx::Node>& child : background->getChildren()) {
            EXPECT_TRUE(child.get() == me || child.get() == other) << "a picture of the lose scene stayed on the stage";
        }
        // The next case uses the same battle, so the stage is put back by hand. Actions are
        // stopped before the values are set, since one still running could write over them on the
        // next frame.
        me->stopAllActions();
        me->setPosition(from);
        me->setZOrder(0);
        for (gfx::Node* node : {background, static_cast<gfx::Node*>(other)}) {
            node->stopAllActions();
            node->setOpacity(255);
        }
    }
}

TEST_F(ResultSceneTest, WithTheFightersStandingNowhereEitherSceneStillEnds)
{
    // A screen that never placed the fighters: neither scene may leave the player stuck.
    battle->getMyAvata()->removeFromParent(false);
    battle->getOtherAvata()->removeFromParent(false);
    const int before = gold();
    CP_SceneWin* win = addWin(170);
    ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_SceneWin::kCodeWinOver) > 0; }, 5 * kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_FALSE(inCommandPool(win));
    EXPECT_EQ(gold(), before + 170);
    // The win has to reach the mode table even without a stage to show it on, or the battle's end
    // would be lost with the pictures.
    EXPECT_TRUE(survival()->getCurrentOpponent().empty());

    // Built after the win has gone, so the loss meets no other result. The checks below leave out
    // spotlight and positions, because the fighters have no parent to stand in.
    buildLoseScreen(StageInfo::MODE_SURVIVAL);
    CP_SceneLose* lose = addLose();
    ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_SceneLose::kCodeLoseOver) > 0; }, 5 * kFramesPerSecond));
    EXPECT_TRUE(lose->isFinished());
    EXPECT_TRUE(loseScreen.loseNode->isVisible());
    EXPECT_TRUE(loseScreen.menu->isTouchEnabled());
}

} // namespace
} // namespace qv::test
