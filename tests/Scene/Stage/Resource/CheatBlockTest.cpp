// The attack-plus offer in whole battles, headless: a cheat bought in the fight phase turns the
// player's next block into the one that wins the clash and costs its price once; with too few
// cubes it goes through the coin shop and is applied after the shop's credit; a spend the player
// record refuses gives no cheat and takes nothing; and the rule that picks the winning kind.
#include "StageTestSupport.h"
#include "Support/MessageBoxes.h"

#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Tables/GameInfomation.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"
#include "Scene/Stage/Battle/CP_CheatBlockControl.h"
#include "Scene/Stage/Battle/MatchClash.h"

namespace qv::test {
namespace {

// Seconds of game time until a turn whose preview shows the player's block losing.
constexpr int kOfferBound = 4 * 60;
constexpr int kCheatPrice = 2;   // slotinfo.sm cheatcube

template <typename T>
T* process(int kind)
{
    for (GameCommandProcess* p : *GameCommandPool::getPointer()->getCommandProcess()) {
        if (p->kind == kind) {
            return dynamic_cast<T*>(p);
        }
    }
    return nullptr;
}

CP_CheatBlockControl* cheat() { return process<CP_CheatBlockControl>(CP_CheatBlockControl::kKind); }

// The kind of a bar's front block, 0 for none.
int frontKind(int barKind)
{
    auto* bar = process<CP_BattleBarControl>(barKind);
    Entity* block = bar != nullptr ? bar->getFrontBlock() : nullptr;
    return block != nullptr ? MatchClash::getBlockType(block->getEntityName()) : 0;
}

GameInfomation& record() { return *InternalDataPool::getPointer()->getGameInfomation(); }

class CheatBlockTest : public StageTest {
protected:
    // Plays into the battle until the offer is shown.
    void reachOffer(int cubesSpent = 0)
    {
        reachVersusReady(false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(record().spendCube(cubesSpent));
        reachBattleScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(cheat(), nullptr);
        ASSERT_TRUE(playUntil([] { return cheat()->isOfferShown(); }, kOfferBound)) << "no turn offered a cheat";
    }

    std::string boxText() { return droppedBoxText(*game); }
    void answerBox(const char* button)
    {
        tapBoxButton(*game, button);
    }
    void pressAttackplus()
    {
        ASSERT_TRUE(game->tapMember(MatchUI::kScreenID, "attackplus:"));
        game->stepFrame();
    }
    // Runs until the control is idle again; whether the player's block then wins the clash the
    // turn is about to play. A few frames more let the match take the turn on.
    bool waitSettled()
    {
        EXPECT_TRUE(game->runUntil([] { return cheat()->getChosenKind() == 0; }, 5 * kFramesPerSecond));
        const bool wins = playerWinsTheClash();
        game->stepFrames(5);
        return wins;
    }

    // Whether the player's front block now beats the opponent's.
    static bool playerWinsTheClash()
    {
        CP_MatchControl* match = matchControl();
        MatchClash::Side mine;
        mine.rawKind = frontKind(CP_BattleMyBarControl::kKind);
        mine.effectiveKind = MatchClash::effectiveKind(mine.rawKind, *match->getMyData());
        mine.characterIndex = match->getMyData()->index;
        MatchClash::Side other;
        other.rawKind = frontKind(CP_BattleOtherBarControl::kKind);
        other.effectiveKind = MatchClash::effectiveKind(other.rawKind, *match->getOtherData());
        other.characterIndex = match->getOtherData()->index;
        const MatchClash::Outcome outcome = MatchClash::decide(mine, other);
        return outcome.myWins && !outcome.otherWins;
    }
};

TEST_F(CheatBlockTest, ACheatBoughtInTheFightPhaseWinsTheClashAndCostsItsPriceOnce)
{
    reachOffer();
    const int cubesBefore = record().getCube();
    EXPECT_FALSE(playerWinsTheClash()) << "offered only when the player's block loses";

    pressAttackplus();
    EXPECT_EQ(boxText(), formatDataText(InternalDataPool::localizedText("MSG_11"), {kCheatPrice}));
    answerBox("yes:");
    EXPECT_TRUE(waitSettled()) << "the player's block now beats the opponent's";
    EXPECT_EQ(record().getCube(), cubesBefore - kCheatPrice);
    EXPECT_TRUE(battle()->isTouchEnabled()) << "the battle screen takes touches again";

    game->stepFrames(3 * kFramesPerSecond);
    EXPECT_EQ(record().getCube(), cubesBefore - kCheatPrice) << "paid once";
}

TEST_F(CheatBlockTest, DecliningLetsTheTurnGoOnUnchangedAndFree)
{
    reachOffer();
    const int cubesBefore = record().getCube();
    pressAttackplus();
    boxText();
    answerBox("no:");
    EXPECT_FALSE(waitSettled());
    EXPECT_EQ(record().getCube(), cubesBefore);
    EXPECT_TRUE(battle()->isTouchEnabled());
}

TEST_F(CheatBlockTest, ASpendThePlayerRecordRefusesGivesNoCheatAndTakesNothing)
{
    reachOffer();
    pressAttackplus();
    boxText();
    // The cubes go elsewhere while the question is up: the control still thinks they suffice.
    ASSERT_TRUE(record().spendCube(record().getCube()));
    const int kindBefore = frontKind(CP_BattleMyBarControl::kKind);
    answerBox("yes:");
    const int kindAfter = frontKind(CP_BattleMyBarControl::kKind);
    EXPECT_FALSE(waitSettled()) << "no cheat";
    EXPECT_EQ(kindAfter, kindBefore);
    EXPECT_EQ(record().getCube(), 0);
}

TEST_F(CheatBlockTest, TooFewCubesGoThroughTheCoinShopAndTheCheatFollowsTheCredit)
{
    reachOffer(9);   // 1 cube left, the price is 2
    ASSERT_EQ(record().getCube(), 1);
    pressAttackplus();
    EXPECT_EQ(boxText(), formatDataText(InternalDataPool::localizedText("MSG_4"), {10}));
    answerBox("confirm:");
    ASSERT_TRUE(game->runUntil(
        [&] {
            GfxBuilderUI* shop = game->findScreen(CoinShopUI::kScreenID);
            return shop != nullptr && shop->isVisible();
        },
        kFramesPerSecond));
    game->getStore().queueAnswer({FakeStoreHost::Outcome::Bought, "tx-cheat"});
    ASSERT_TRUE(game->tapMember(CoinShopUI::kScreenID, "cube1:"));
    game->stepFrame();
    boxText();
    answerBox("yes:");
    EXPECT_TRUE(waitSettled());
    EXPECT_EQ(record().getCube(), 1 + 10 - kCheatPrice) << "credited, then the price taken once";
    EXPECT_EQ(game->findScreen(CoinShopUI::kScreenID), nullptr);
    EXPECT_FALSE(paused());
}

TEST(CheatBlockWinModeTest, TheKindThatBeatsTheOpponentsBlock)
{
    struct Case {
        const char* name;
        int kind;
        int characterIndex;
        int skillType;   // -1: the opponent has no skill entry
        int winner;
    };
    const Case cases[] = {
        {"attack is beaten by guard", 1, 0, 1, 3},
        {"magic by attack", 2, 0, 1, 1},
        {"guard by magic", 3, 0, 1, 2},
        {"a physical skill by guard", 4, 0, 1, 3},
        {"a magic skill by attack", 4, 0, 2, 1},
        {"a defence skill by magic", 4, 0, 3, 2},
        {"a skill of another type by attack", 4, 0, 0, 1},
        {"a skill without an entry by attack", 4, 0, -1, 1},
        {"character 5's skill by attack", 4, 5, 2, 1},
        {"no block by attack", 0, 0, 1, 1},
        {"an unknown kind by attack", 9, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AvataDataInfo base;
        base.index = c.characterIndex;
        if (c.skillType >= 0) {
            auto* skill = new FXAnimationInfo();
            skill->name = "skill";
            skill->type = c.skillType;
            base.effects.insertData("skill", skill);
        }
        const AvataDataInfoCopy data(base);
        EXPECT_EQ(CP_CheatBlockControl::getWinMode(c.kind, data), c.winner);
    }
}

} // namespace
} // namespace qv::test
