// The quest popup over a running battle, headless, opened as the battle screen opens it: as the
// pause menu it stops the round timer and gives the battle back exactly where it was; as the
// result screen it pays each finished quest once and replaces it; a skip costs its cubes once, or
// offers the coin shop; and pictures of it in each language.
#include "StageTestSupport.h"
#include "Support/MessageBoxes.h"

#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Quests/QuestSource.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Tables/QuestInfo.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Support/FramePictures.h"

namespace qv::test {
namespace {

// Plays up to the battle screen, opens the quest popup over it, taps its members and compares the
// player record and the quest table with values read beforehand. One popup class serves as pause
// menu and as result screen, so openQuests gives it its role before handing it to the scene. The
// record and the table are fetched anew from the data pool at each use, and quests are compared by
// address: another pointer under the same number means the quest was replaced. Taps and posted
// messages take effect as frames are stepped, so tests step before they read.
GameInfomation& record() { return *InternalDataPool::getPointer()->getGameInfomation(); }
QuestInfo& questTable()
{
    // The cast is unchecked and relies on the entry under this id being a QuestInfo.
    return *static_cast<QuestInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_QuestInfo));
}

class QuestUITest : public StageTest {
protected:
    void reachBattle(bool offscreen = false, gfx::Language language = gfx::Language::English,
                     int mode = kModeSurvival)
    {
        reachVersusReady(offscreen, language, mode);
        // A failed ASSERT leaves only the function it stands in, so the failure is looked up here
        // before the battle is entered.
        ASSERT_FALSE(HasFatalFailure());
        reachBattleScreen();
    }

    // Opens the popup over the battle screen in its role and waits until it is shown.
    QuestUI* openQuests(bool asResult, bool won)
    {
        BuilderUIEntity* entity = QuestUI::createUI();
        auto* popup = entity != nullptr ? dynamic_cast<QuestUI*>(entity->getRoot()) : nullptr;
        if (popup == nullptr) {
            // ASSERT macros need a function that returns void; this one returns a pointer, so it
            // records the failure and gives back null for the caller to assert on.
            ADD_FAILURE() << "no quest popup";
            return nullptr;
        }
        // The role is set before the popup is sent to the scene, so it is known by the time the
        // popup is shown.
        popup->setRole(battle(), asResult, won);
        GameScenePool::sendEntity(entity, kLayerExclusiveUI, eGameScene_Stage, 0);
        // Being visible is not enough: the screen found under the id must be this very popup. The
        // wait is limited to one second.
        if (!game->runUntil([&] { return popup->isVisible() && game->findScreen(QuestUI::kScreenID) == popup; },
                            kFramesPerSecond)) {
            ADD_FAILURE() << "the quest popup was not shown";
            return nullptr;
        }
        return popup;
    }
    bool shown(const char* member) const
    {
        gfx::Node* node = game->findMember(QuestUI::kScreenID, member);
        // A missing member and a hidden one both give false.
        return node != nullptr && node->isVisible();
    }
    void tap(int screenID, const char* member)
    {
        ASSERT_TRUE(game->tapMember(screenID, member)) << member;
        // The frame lets the game act on the tap before the test looks at the result.
        game->stepFrame();
    }
    std::string boxText() { return droppedBoxText(*game); }
    void answerBox(const char* button)
    {
        tapBoxButton(*game, button);
        game->stepFrame();
    }
    bool waitClosed()
    {
        return game->runUntil([&] { return game->findScreen(QuestUI::kScreenID) == nullptr; }, kFramesPerSecond);
    }
};

TEST_F(QuestUITest, AsThePauseMenuItStopsTheRoundTimerAndGivesTheBattleBackWhereItWas)
{
    reachBattle();
    CP_RoundControl* round = StagePlayer::findRound();
    ASSERT_NE(round, nullptr);
    ASSERT_NE(openQuests(false, false), nullptr);
    EXPECT_TRUE(shown("achivements:"));
    for (const char* hidden : {"result:", "next:", "facebook:"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    EXPECT_TRUE(paused());
    // Read once the battle is paused; the three seconds stepped next must not change it.
    const float elapsed = round->getElapsed();
    game->stepFrames(3 * kFramesPerSecond);
    EXPECT_EQ(round->getElapsed(), elapsed) << "the round timer stands still under the menu";

    tap(QuestUI::kScreenID, "esc:");
    EXPECT_TRUE(waitClosed());
    game->stepFrame();
    EXPECT_FALSE(paused());
    EXPECT_GT(round->getElapsed(), elapsed);
    // Only a few frames run after the menu closes. Had the three seconds under the menu been
    // counted, the timer would be far beyond this half second.
    EXPECT_LT(round->getElapsed(), elapsed + 0.5f) << "from where it stood";
    EXPECT_TRUE(battle()->isTouchEnabled());
}

TEST_F(QuestUITest, AsTheResultScreenItPaysEachFinishedQuestOnceAndReplacesIt)
{
    reachBattle();
    QuestSource* first = questTable().getQuest(1);
    QuestSource* second = questTable().getQuest(2);
    QuestSource* third = questTable().getQuest(3);
    ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
    // Quests 1 and 3 are marked finished and 2 is left as it is, to show that only finished ones
    // are paid and replaced.
    first->done = true;
    third->done = true;
    // The sum is taken before the popup opens, since the paid quests are then replaced. Afterwards
    // the old pointers are only compared, not read.
    const int owed = first->getValue() + third->getValue();
    const int goldBefore = record().getGold();

    QuestUI* popup = openQuests(true, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown("result:"));
    EXPECT_TRUE(shown("next:"));
    EXPECT_FALSE(shown("facebook:")) << "lost: nothing to post";
    EXPECT_FALSE(shown("achivements:"));
    // Both bursts play, a second after the popup is filled.
    game->stepFrames(2 * kFramesPerSecond);
    EXPECT_EQ(record().getGold(), goldBefore + owed);
    EXPECT_NE(questTable().getQuest(1), first);
    EXPECT_EQ(questTable().getQuest(2), second) << "the quest not done stays";
    EXPECT_NE(questTable().getQuest(3), third);
    // The popup counts its quests from 0 and the table from 1.
    EXPECT_EQ(popup->getQuest(0), questTable().getQuest(1)) << "the new quest is shown";
    EXPECT_TRUE(popup->isTouchEnabled());

    tap(QuestUI::kScreenID, "next:");
    EXPECT_TRUE(waitClosed());
    // The battle's end pays what is still owed: nothing more.
    auto* payOut = new SI_Message(0);
    payOut->code = 0x40013;
    payOut->addObserveID(eInternalData_QuestInfo);
    // The message is posted rather than handled at once, so a few frames follow before the gold is
    // read. A quest still owed at this point would raise it again.
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), payOut);
    game->stepFrames(5);
    EXPECT_EQ(record().getGold(), goldBefore + owed) << "paid once";
}

TEST_F(QuestUITest, SkippingAQuestCostsItsCubesOnce)
{
    reachBattle();
    const int price = questTable().getSkipPrice();
    QuestSource* first = questTable().getQuest(1);
    QuestSource* second = questTable().getQuest(2);
    const int cubesBefore = record().getCube();
    // With fewer cubes than the price the popup would offer the coin shop, and the question
    // expected below would not come.
    ASSERT_GE(cubesBefore, price);
    ASSERT_NE(openQuests(false, false), nullptr);

    tap(QuestUI::kScreenID, "skip1:");
    EXPECT_EQ(boxText(), formatDataText(InternalDataPool::localizedText("MSG_3"), {price}));
    answerBox("yes:");
    game->stepFrames(3);
    EXPECT_EQ(record().getCube(), cubesBefore - price);
    EXPECT_NE(questTable().getQuest(1), first);
    EXPECT_EQ(questTable().getQuest(2), second);
    // One more second gives a second charge the time to show up.
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(record().getCube(), cubesBefore - price) << "once";

    // The refusal is tried on quest 2, which the paid skip left untouched, so its pointer from the
    // start of the test is still the one to compare with.
    tap(QuestUI::kScreenID, "skip2:");
    boxText();
    answerBox("no:");
    game->stepFrames(3);
    EXPECT_EQ(record().getCube(), cubesBefore - price) << "declined: nothing";
    EXPECT_EQ(questTable().getQuest(2), second);
}

TEST_F(QuestUITest, TooFewCubesForASkipOfferTheCoinShopAndTheBattleStaysPaused)
{
    reachBattle();
    // Spending the whole balance leaves 0 cubes, whatever the player started with.
    ASSERT_TRUE(record().spendCube(record().getCube()));
    ASSERT_NE(openQuests(false, false), nullptr);
    QuestSource* first = questTable().getQuest(1);
    tap(QuestUI::kScreenID, "skip1:");
    // This text is compared as it stands, while the question about a skip is filled with the
    // price.
    EXPECT_EQ(boxText(), InternalDataPool::localizedText("MSG_4"));
    answerBox("confirm:");
    ASSERT_TRUE(game->runUntil(
        [&] {
            GfxBuilderUI* shop = game->findScreen(CoinShopUI::kScreenID);
            return shop != nullptr && shop->isVisible();
        },
        kFramesPerSecond));
    tap(CoinShopUI::kScreenID, "exit:");
    game->stepFrames(10);
    EXPECT_EQ(game->findScreen(CoinShopUI::kScreenID), nullptr);
    // Closing the shop must not lift the pause, which belongs to the popup underneath.
    EXPECT_TRUE(paused()) << "the pause menu is still up";
    EXPECT_EQ(questTable().getQuest(1), first);
    EXPECT_EQ(record().getCube(), 0);
}

TEST_F(QuestUITest, AWonCampaignMapPostsTheShareTextFilledAndTakesTouchesBackOnTheAnswer)
{
    reachBattle(false, gfx::Language::English, kModeCampaign);
    // The share button needs a result screen for a won battle; the result test above, with a lost
    // one, expects it hidden.
    QuestUI* popup = openQuests(true, true);
    ASSERT_NE(popup, nullptr);
    game->stepFrames(kFramesPerSecond / 2);
    EXPECT_TRUE(shown("facebook:"));
    // The answer is queued before the tap, so it is ready when the post is made.
    game->getFacebook().queueFeedAnswer({true, "posted"});
    tap(QuestUI::kScreenID, "facebook:");
    ASSERT_EQ(game->getFacebook().feeds().size(), 1u);
    const FakeFacebookHost::Feed feed = game->getFacebook().feeds().front();
    // The campaign starts at its first map: the text is filled with the map's index less one.
    EXPECT_EQ(feed.a, "I conquered castle 0 in Puzzle Battle! Can you beat it?");
    EXPECT_EQ(feed.c, "https://puzzlebattle.example/");
    EXPECT_EQ(feed.e, "https://puzzlebattle.example/icon.png");
    EXPECT_FALSE(shown("facebook:")) << "posted once";
    // Touches may come back some frames after the tap, once the answer has been handled, so the
    // test waits up to a second for them.
    ASSERT_TRUE(game->runUntil([&] { return popup->isTouchEnabled(); }, kFramesPerSecond));
}

TEST_F(QuestUITest, PicturesInEachLanguage)
{
    for (const auto& [language, name] : kLanguages) {
        SCOPED_TRACE(name);
        // Each language gets a battle of its own, drawn offscreen so that a frame can be captured.
        reachBattle(true, language);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(openQuests(false, false), nullptr);
        const std::unique_ptr<gfx::Image> frame = game->captureFrame();
        ASSERT_NE(frame, nullptr);
        // The picture is kept for a person to look at; the test itself only requires that a frame
        // was captured.
        keepPicture(*frame, std::string("questui_") + name + ".png");
    }
}

} // namespace
} // namespace qv::test
