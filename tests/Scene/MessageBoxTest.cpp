// The message boxes in the whole game, headless: a box is shown with the real layouts and art,
// drops in, is answered by tapping its button as a player would, and reports the answer to its
// caller, or quits, as its behaviour says; while it is up it takes the touches of the game's own
// touch road.
#include "Support/GameTest.h"

#include "Engine/Director/Director.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/Globals.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CP_Notice.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Scene/Global/Resource/NoticeBox.h"
#include "Scene/SI_SceneLoader.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The caller of a box: what its receiver heard.
class Asker : public RegistryCallFunctoion {
public:
    // The box arrives as an untyped pointer, so the cast holds only while the functor is attached
    // to commands derived from CP_MessageBox, as show() does. The answer is copied out at once and
    // the box itself is not kept.
    void reciverAnswer(void*, void* box) { answers.push_back(static_cast<CP_MessageBox*>(box)->answer); }
    // One entry per call, in order, so an exact match on one answer also fails when a box calls
    // back twice.
    std::vector<int> answers;
};

class MessageBoxTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        reachMainMenu();
    }

    // Shows `box` as the game's screens do, with `asker` called back, and waits until its card
    // has settled.
    template <typename Box>
    Box* show(int behaviour, gfx::Point offset = {}, int flags = CP_MessageBox::kGameFlags)
    {
        // The command goes to the command pool below and is not deleted by the tests. They use the
        // returned pointer only to ask inCommandPool() about it, also after the box has been
        // answered.
        auto* box = new Box(flags, CP_MessageBox::kGameImportance);
        box->message = "Refill every heart for 10 cubes?";
        box->behaviour = behaviour;
        box->offset = offset;
        // The callback and the fields above are set before the command is added, so the box is
        // complete by the time the game shows it.
        RegistryExcute::resetCallFuctor(RegistryCallFunctor::createFunctor(&asker, nullptr, nullptr, &Asker::reciverAnswer),
                                        box);
        SI_GameCommandProcess::addGameCommand(box);
        // A failed assertion in settle() returns from settle() only. show() still hands back the
        // box, which is why a test that goes on to use screen() may need its own null check.
        settle(screenOf<Box>());
        return box;
    }

    // Chosen at compile time by the exact type: CP_Notice has a screen of its own, while the
    // confirm and the yes/no box are both looked up under MessageBoxConfirm::kScreenID.
    template <typename Box>
    static int screenOf()
    {
        return std::is_same_v<Box, CP_Notice> ? NoticeBox::kScreenID : MessageBoxConfirm::kScreenID;
    }

    void settle(int screenID)
    {
        ASSERT_TRUE(game->runUntilScreen(screenID, kFramesPerSecond)) << "the box never came";
        // Multiplying first matters, as 3 / 4 alone is 0 in whole numbers. At 60 frames a second,
        // for example, this runs 45 frames, 15 more than the drop needs.
        game->stepFrames(kFramesPerSecond * 3 / 4);  // the drop takes half a second
    }

    // Null when the screen is not up and also when it is not a message box.
    MessageBoxUI* screen(int screenID = MessageBoxConfirm::kScreenID) const
    {
        return dynamic_cast<MessageBoxUI*>(game->findScreen(screenID));
    }

    // Watches the screen only. Whether the command has left the pool is a separate question, asked
    // with inCommandPool().
    bool waitUntilGone(int screenID = MessageBoxConfirm::kScreenID)
    {
        return game->runUntil([&] { return game->findScreen(screenID) == nullptr; }, 2 * kFramesPerSecond);
    }

    // A member and not a local of show(), because the functor made there is given its address and
    // calls it frames later.
    Asker asker;
};

TEST_F(MessageBoxTest, ABoxShowsItsTextInBlackAndDropsInToTheMiddle)
{
    show<CP_MessageBoxConfirm>(CP_MessageBox::kBehaviourNone);
    MessageBoxUI* box = screen();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(dynamic_cast<MessageBoxConfirm*>(box), nullptr);
    EXPECT_EQ(box->getTextLabel()->getString(), "Refill every heart for 10 cubes?");
    EXPECT_EQ(box->getTextLabel()->getColor(), gfx::Color3B::BLACK);
    EXPECT_EQ(box->getTextLabel()->getFontName(), "Arial");
    EXPECT_EQ(box->getCard(), box->getChildren().front().get()) << "the card is the root's first child";
    EXPECT_EQ(box->getCard()->getPosition(), gfx::Point(192, gScreenHeight * 0.5f));
}

// The offset is added to the usual resting point: with a gScreenHeight of 512, say, the card would
// settle at 256 + 200 = 456, and the x of 0 leaves it at 192.
TEST_F(MessageBoxTest, AnOffsetMovesWhereTheCardSettles)
{
    show<CP_MessageBoxConfirm>(CP_MessageBox::kBehaviourNone, {0, 200});
    EXPECT_EQ(screen()->getCard()->getPosition(), gfx::Point(192, gScreenHeight * 0.5f + 200));
}

TEST_F(MessageBoxTest, YesAndNoEachCallBackWithTheirAnswerAndThenTheBoxGoes)
{
    struct Case {
        const char* button;
        int answer;
    };
    for (const Case c : {Case{"yes:", CP_MessageBox::kAnswerYes}, Case{"no:", CP_MessageBox::kAnswerNo}}) {
        SCOPED_TRACE(c.button);
        // Both rounds share one asker. Without this the second wait would end at once on the first
        // round's answer.
        asker.answers.clear();
        // The behaviours are bits and can be combined. Both callbacks are on in both rounds, so
        // the answer can differ only by the button tapped.
        CP_MessageBoxAlter* box = show<CP_MessageBoxAlter>(CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback);
        ASSERT_NE(dynamic_cast<MessageBoxAlter*>(screen()), nullptr);
        ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, c.button));
        EXPECT_FALSE(screen()->isTouchEnabled()) << "switched off at the press";
        ASSERT_TRUE(game->runUntil([&] { return !asker.answers.empty(); }, kFramesPerSecond));
        EXPECT_THAT(asker.answers, ElementsAre(c.answer));
        // The answer may be heard before the command has left the pool, so one more frame runs
        // before that is checked.
        game->stepFrame();
        EXPECT_FALSE(inCommandPool(box));
        EXPECT_TRUE(waitUntilGone());
    }
}

TEST_F(MessageBoxTest, AConfirmBoxThatQuitsEndsTheGameWithoutTakingTheBoxAway)
{
    CP_MessageBoxConfirm* box = show<CP_MessageBoxConfirm>(CP_MessageBox::kConfirmQuit);
    ASSERT_TRUE(game->tapMember(MessageBoxConfirm::kScreenID, "confirm:"));
    ASSERT_TRUE(game->runUntil([] { return gfx::Director::getInstance()->isEnded(); }, kFramesPerSecond));
    EXPECT_TRUE(inCommandPool(box));
    EXPECT_NE(screen(), nullptr);
    // show() attached a callback here too, so an empty list means that quitting does not report an
    // answer.
    EXPECT_THAT(asker.answers, IsEmpty());
}

TEST_F(MessageBoxTest, AConfirmBoxThatOnlyInformsGoesAndCallsNothing)
{
    CP_MessageBoxConfirm* box = show<CP_MessageBoxConfirm>(CP_MessageBox::kBehaviourNone);
    ASSERT_TRUE(game->tapMember(MessageBoxConfirm::kScreenID, "confirm:"));
    // Waiting for the box to go comes first; checked right after the tap, the empty list below
    // could merely mean that it was too early.
    EXPECT_TRUE(waitUntilGone());
    EXPECT_FALSE(inCommandPool(box));
    EXPECT_THAT(asker.answers, IsEmpty());
    EXPECT_FALSE(gfx::Director::getInstance()->isEnded());
}

TEST_F(MessageBoxTest, TheNoticeClosesWithItsButtonInASecond)
{
    show<CP_Notice>(CP_MessageBox::kExitCallback);
    ASSERT_NE(dynamic_cast<NoticeBox*>(screen(NoticeBox::kScreenID)), nullptr);
    ASSERT_TRUE(game->tapMember(NoticeBox::kScreenID, "exit:"));
    // At 60 frames a second, for example, nothing may be heard in the first 45 frames after the
    // tap, and the answer must then come within the next 60.
    game->stepFrames(kFramesPerSecond * 3 / 4);
    EXPECT_THAT(asker.answers, IsEmpty()) << "the card is still on its way out";
    ASSERT_TRUE(game->runUntil([&] { return !asker.answers.empty(); }, kFramesPerSecond));
    EXPECT_THAT(asker.answers, ElementsAre(CP_MessageBox::kAnswerExit));
    EXPECT_TRUE(waitUntilGone(NoticeBox::kScreenID));
}

TEST_F(MessageBoxTest, WhileABoxIsUpItTakesTheTouchesOfLessImportantProcesses)
{
    auto* below = new ProbeProcess(GameCommandProcess::kFlagNone, 1);
    // Copies the handle to the log, not its entries, so each later check through it sees what has
    // been added since.
    const auto seen = below->log;
    SI_GameCommandProcess::addGameCommand(below);
    show<CP_MessageBoxConfirm>(CP_MessageBox::kBehaviourNone);
    game->getBackend().tap({20, 20});
    game->stepFrames(2);
    EXPECT_THAT(*seen, ElementsAre("enter")) << "the box took the touch";

    ASSERT_TRUE(game->tapMember(MessageBoxConfirm::kScreenID, "confirm:"));
    ASSERT_TRUE(waitUntilGone());
    game->getBackend().tap({20, 20});
    game->stepFrames(2);
    // One delivered tap logs two touches. The exact list also shows that neither the earlier tap
    // nor the one on the button reached the probe late.
    EXPECT_THAT(*seen, ElementsAre("enter", "touch", "touch"));
    SI_GameCommandProcess::removeGameCommand(below);
}

TEST_F(MessageBoxTest, ABoxThatSurvivesASceneChangeComesBackInTheNewScene)
{
    CP_MessageBoxAlter* box = show<CP_MessageBoxAlter>(CP_MessageBox::kYesCallback);
    SI_SceneLoader::requestScene(eGameScene_Campaign, eGameScene_TransFade);
    ASSERT_TRUE(game->runUntilScene(eGameScene_Campaign, kFramesPerSecond));
    // The card has to settle again, since the new scene shows the box anew for the same command.
    settle(MessageBoxAlter::kScreenID);
    EXPECT_TRUE(inCommandPool(box));
    ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "yes:"));
    ASSERT_TRUE(game->runUntil([&] { return !asker.answers.empty(); }, kFramesPerSecond));
    // The callback attached before the scene change still reaches the asker.
    EXPECT_THAT(asker.answers, ElementsAre(CP_MessageBox::kAnswerYes));
}

} // namespace
} // namespace qv::test
