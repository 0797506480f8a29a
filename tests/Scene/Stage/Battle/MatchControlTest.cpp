// The match control in the whole game: the turns it plays from the two bars with the real
// character controls, however often they report a finish; the hit points it keeps; the one revival
// it sells, paid before it is granted; and a store result that comes after it has gone.

#include "BattleTestSupport.h"
#include "Support/FramePictures.h"

#include "Data/Pool/GameDataObserve.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Resources/Image.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_AddCubeInfo.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Platform/StoreDelegateLink.h"
#include "Platform/Tz_Store.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Battle/CP_MatchControl.h"
#include "Scene/Stage/Battle/SI_SendDemage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr int kAttack = CP_CharacterControl::kBlockAttack;
constexpr int kMagic = CP_CharacterControl::kBlockMagic;
constexpr int kGuard = CP_CharacterControl::kBlockDefence;
constexpr int kSkill = CP_CharacterControl::kBlockSkill;

// What the end of a battle and the revival offer would add, counted. Shared, because the registry
// may end the control before the test looks.
struct MatchEnds {
    // The counters start at 0 and the recorded values at -1, so a value that was never handed over
    // cannot be taken for a real 0.
    int wins = 0;
    int losses = 0;
    int offers = 0;
    int reward = -1;
    int offeredCubes = -1;
    int offeredCost = -1;
    float offeredRatio = -1.0f;
};

// A match control whose win and lose scenes and revival offer are counted instead of shown, and
// whose coin shop is the test's.
class RecordingMatchControl : public CP_MatchControl {
public:
    // The fixture takes a share of this in startMatch, so the counts outlive the control.
    std::shared_ptr<MatchEnds> ends = std::make_shared<MatchEnds>();
    // Left empty, it makes openCoinShop answer false, which the control takes as no shop to go to:
    // the player who lacks cubes then loses.
    std::function<bool(RecordingMatchControl*)> coinShop;

protected:
    void addSceneWin(int reward) override
    {
        ++ends->wins;
        ends->reward = reward;
    }
    void addSceneLose() override { ++ends->losses; }
    // Nothing is shown and nothing answers by itself; a test gives the player's answer with
    // answerRevival.
    void addRevivalControl(int cubes, int cost, float ratio) override
    {
        ++ends->offers;
        ends->offeredCubes = cubes;
        ends->offeredCost = cost;
        ends->offeredRatio = ratio;
    }
    bool openCoinShop() override { return coinShop ? coinShop(this) : false; }
};

// The coin shop's part in a purchase, as the shops will play it: the store bridge's delegate,
// which credits the cubes bought and then hands the result on to its caller through a link.
class TestCoinShop : public Tz_StoreDelegate {
public:
    // Inside the initializer, caller is the parameter, which is moved into the member of the same
    // name. The shop is the store's delegate from here until its destructor resigns it, so it has
    // to live until the store has answered.
    explicit TestCoinShop(StoreDelegateLink caller) : caller(std::move(caller)) { Tz_Store::shared()->setDelegate(this); }
    ~TestCoinShop() override { Tz_Store::shared()->resignDelegate(this); }

    void resultOk(const std::string& aid, const std::string& pid, const std::string& c, const std::string& text) override
    {
        // The credit is posted before the result is handed on, because the caller may pay for the
        // revival as soon as it hears of the purchase, and the record may hold no other cubes.
        auto* credit = new SI_AddCubeInfo(0);
        credit->cube = kCubesSold;
        credit->addObserveID(eInternalData_GameInfomation);
        InternalDataPool::vObject.load()->addSubjectInfo(credit);
        // The caller gets the product as "cube" and the amount as text. The link answers whether
        // anyone was still there to take the result.
        handedOn = caller.resultOk(aid, "cube", c, std::to_string(kCubesSold));
        (void)pid;
        (void)text;
    }
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override
    {
        handedOn = caller.resultFailed(aid, pid, c, text);
    }

    // The purchase test empties the record first, so these ten are all the player can pay with;
    // the revival may not cost more.
    static constexpr int kCubesSold = 10;
    StoreDelegateLink caller;
    // Empty until the store has answered; after that, false means that the link reached no one.
    std::optional<bool> handedOn;
};

// SetUp installs the probes' answers, startMatch builds the battle, and a test then sends blocks,
// starts the fight phase and runs it. What happened is read from the codes the probes heard, from
// the counts in ends and from the match control itself. A test may replace a probe's onCommand
// after startMatch to play another answer.
class MatchControlTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the caller has to ask before
        // it goes on with a battle that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        characters = new CodeProbe(CP_CharacterControl::kKind);
        SI_GameCommandProcess::addGameCommand(characters);
        // The cheat-block control lets every turn go on, as it does when the player buys nothing.
        cheatBlocks->onCommand = [](SI_CommandProcess* command) {
            if (command->code == CP_MatchControl::kCodeBlockStepDecide) {
                // The match control puts its question once the blocks have been shown and waits
                // for the answer; commandKind addresses the answer to it.
                auto* next = new SI_CommandProcess(CP_MatchControl::kCodeTurnContinue, 0);
                next->commandKind = CP_MatchControl::kKind;
                GameCommandPool::sendSubjectInfo(next);
            }
        };
        game->stepFrame();
    }

    // Sets the battle up for `setup` with a recording match control, which the battle control
    // hands its fighters and nodes, then runs until the character controls and the effects have
    // loaded.
    void startMatch(BattleSetup setup = {})
    {
        setup.makeMatchControl = [this] {
            match = new RecordingMatchControl();
            // This replaces the fixture's own empty record with the one the new control writes to;
            // without it the counts would stay 0.
            ends = match->ends;
            return match;
        };
        startBattle(setup);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_NE(match, nullptr) << "the battle control made no match control";
        ASSERT_EQ(battle->getMatchControl(), match);
        ASSERT_TRUE(game->runUntil(
            [&] {
                // The controls are looked up again on each pass, since the IDs may not lead to a
                // control yet. The revival cost is waited for as well, because the revival tests
                // read it right after this and would otherwise compare against 0.
                CP_CharacterControl* mine = control(match->getMyControlID());
                CP_CharacterControl* theirs = control(match->getOtherControlID());
                return mine != nullptr && theirs != nullptr && mine->getAttackMain() != nullptr &&
                       theirs->getAttackMain() != nullptr && match->getCounterFlash() != nullptr &&
                       match->getRevivalCost() > 0;
            },
            3 * kFramesPerSecond))
            << "the match never loaded";
    }

    static CP_CharacterControl* control(int commandID)
    {
        GameCommandProcess* process = GameCommandPool::getPointer()->getCommandProcess()->getCommandSource(commandID);
        // An ID without a process and a process of another class both come back as null, so the
        // callers need only one check.
        return dynamic_cast<CP_CharacterControl*>(process);
    }

    // The fight phase starts, as the battle centre starts it.
    void startFightPhase() { sendCode(CP_MatchControl::kCodeFightStart, CP_MatchControl::kKind); }

    // Runs until the fight phase or the battle is over.
    bool runFight(int seconds = 60)
    {
        // The counts run from the start of the battle and are never set back, so once a fight has
        // finished or a revival has been offered the condition already holds. False means that the
        // time ran out.
        return game->runUntil([&] { return fightFinishes() > 0 || ends->wins + ends->losses + ends->offers > 0; },
                              seconds * kFramesPerSecond);
    }

    int count(const CodeProbe* probe, int code) const
    {
        // Counts every time the probe has heard the code since it was installed, not just since
        // the last frame.
        return static_cast<int>(std::count(probe->codes->begin(), probe->codes->end(), code));
    }
    int fightFinishes() const { return count(centre, CP_MatchControl::kCodeFightFinish); }
    // Every process hears the turn question, the battle centre too.
    int turnsTaken() const { return count(centre, 0x40010); }

    static GameInfomation* player()
    {
        // This is the live record, so spending or adding here changes the real balance. The match
        // control keeps its own figure and learns of a change later, which is why tests wait on
        // getCubes.
        return static_cast<GameInfomation*>(
            InternalDataPool::vObject.load()->getGameData(eInternalData_GameInfomation));
    }

    // Takes the player to 0 hit points with one hit, as a character control reports it.
    void knockOutPlayer()
    {
        auto* hit = new SI_SendDemage(0);
        hit->commandKind = CP_MatchControl::kKind;
        hit->avata = battle->getMyAvata();
        hit->otherAvata = battle->getOtherAvata();
        // The damage is exactly what is left, so one hit gives 0 whatever the fighter's data say.
        // It must be read before the message goes out, and a frame has to pass before the control
        // has taken it in.
        hit->demage = match->getMyHp();
        GameCommandPool::sendSubjectInfo(hit);
        game->stepFrame();
    }

    // The box that sends a player short of cubes to the coin shop: up, with the localized text,
    // and confirmed as its button would.
    bool confirmCoinBox()
    {
        CP_MessageBoxConfirm* box = nullptr;
        game->runUntil(
            [&] {
                // The box is found among the running processes by its class, for up to a second,
                // since it comes up some frames after the answer.
                for (GameCommandProcess* process : processes()) {
                    if (auto* found = dynamic_cast<CP_MessageBoxConfirm*>(process)) {
                        box = found;
                    }
                }
                return box != nullptr;
            },
            kFramesPerSecond);
        if (box == nullptr) {
            return false;
        }
        // An expectation and not an assertion, so a wrong text is reported and the box is still
        // confirmed.
        EXPECT_EQ(box->message, "You need more Cubes. Let's visit the Coin Shop!");
        box->processOk();
        return true;
    }

    // Null until startBattle has called the maker set in startMatch. The fixture does not own it:
    // a test that removes the control has to set this back to null.
    CodeProbe* characters = nullptr;   // hears what the character controls are told
    RecordingMatchControl* match = nullptr;
    std::shared_ptr<MatchEnds> ends = std::make_shared<MatchEnds>();
};

TEST_F(MatchControlTest, TheBattleControlHandsOnTheHitPointBarsTheMenuItemAndTheStage)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    game->stepFrames(10);
    // All three are parked lower by the height of the player's bar, the menu item too, so that
    // they slide in together.
    const float height = myHpBar->getContentSize().height;
    for (gfx::Node* node : {static_cast<gfx::Node*>(myHpBar.get()), static_cast<gfx::Node*>(otherHpBar.get()),
                            menuItem.get()}) {
        EXPECT_EQ(node->getZOrder(), CP_MatchControl::kBarDepth);
    }
    EXPECT_FLOAT_EQ(myHpBar->getPosition().y, kMyHpBarPosition.y - height) << "out of sight until the fight";
    EXPECT_FLOAT_EQ(otherHpBar->getPosition().y, kOtherHpBarPosition.y - height);
    EXPECT_FLOAT_EQ(menuItem->getPosition().y, kMenuItemPosition.y - height);
    // The bar is cut and not scaled: the share of hit points left is the share of the texture's
    // width that is drawn.
    const float shown = battle->getMyHp() / static_cast<float>(battle->getMyData()->hp);
    EXPECT_FLOAT_EQ(myHpBar->getTextureRect().size.width, myHpBar->getTexture()->getContentSize().width * shown);
    EXPECT_EQ(match->getBloodFlash()->getParent(), battle->getMyAvata()->getParent())
        << "the red flash is on the fighters' background";

    // Empty bars would end the fight phase at once, so each side gets a block to keep it going
    // while the bars come in.
    sendBlocks(true, kGuard, 1);
    sendBlocks(false, kGuard, 1);
    startFightPhase();
    game->stepFrames(10);
    EXPECT_FLOAT_EQ(myHpBar->getPosition().y, kMyHpBarPosition.y) << "in for the fight";
    EXPECT_FLOAT_EQ(menuItem->getPosition().y, kMenuItemPosition.y);

    // The stage shakes and comes back to where it stood, even when a second shake comes midway.
    const gfx::Point rest = stage->getPosition();
    sendCode(CP_MatchControl::kCodeScreenShake, CP_MatchControl::kKind);
    game->stepFrames(3);
    EXPECT_NE(stage->getPosition(), rest);
    // The stage is off its rest at this moment. A control that took the present place as the one
    // to return to would leave the stage shifted for good.
    sendCode(CP_MatchControl::kCodeScreenShake, CP_MatchControl::kKind);
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(stage->getPosition(), rest);
}

TEST_F(MatchControlTest, EachTurnCountsOneFinishPerSideHoweverOftenTheControlsReport)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    // Two blocks a side make two turns with a skill check each; a third turn starts, finds the
    // bars empty and ends the fight. That gives the 2 and the 3 expected below.
    sendBlocks(true, kAttack, 2);
    sendBlocks(false, kMagic, 2);
    // The controls report more than they should: every finish twice more once the skill check
    // has gone out, and stale skill finishes as each new turn starts.
    int skillChecks = 0;
    characters->onCommand = [&](SI_CommandProcess* command) {
        const auto post = [](int code) {
            auto* extra = new SI_CommandProcess(code, 0);
            extra->commandKind = CP_MatchControl::kKind;
            GameCommandPool::sendSubjectInfo(extra);
        };
        // Only for the turns the bars hold, so that a control that counted them would stop too.
        if (command->code == CP_MatchControl::kCodeSkillCheck && ++skillChecks <= 2) {
            // With the controls' own report, each side now finishes three times in a turn. A plain
            // count of finishes would take the extra ones for the next turn's.
            for (int i = 0; i < 2; ++i) {
                post(CP_MatchControl::kCodeMyActionFinish);
                post(CP_MatchControl::kCodeOtherActionFinish);
            }
        } else if (command->code == CP_MatchControl::kCodeNextTurn) {
            // These reach a turn whose skills have not been played yet; if they counted, the turn
            // would be over before its own finishes came in.
            post(CP_MatchControl::kCodeMySkillFinish);
            post(CP_MatchControl::kCodeOtherSkillFinish);
        }
    };
    startFightPhase();
    ASSERT_TRUE(runFight()) << "the fight phase never ended";

    EXPECT_EQ(fightFinishes(), 1);
    EXPECT_EQ(turnsTaken(), 3) << "two turns, then the empty bars end the fight";
    EXPECT_EQ(count(characters, CP_MatchControl::kCodeSkillCheck), 2) << "one skill check per turn";
    EXPECT_EQ(count(characters, CP_MatchControl::kCodeNextTurn), 3) << "each turn starts once, the empty one too";
    EXPECT_FALSE(match->isBattleActive());
    // Attack beats magic in both turns, so only the opponent is hurt, and the extra reports may
    // not add damage to the player.
    EXPECT_LT(match->getOtherHp(), battle->getOtherHp()) << "both attacks beat the magic";
    EXPECT_EQ(match->getMyHp(), battle->getMyHp());
    EXPECT_EQ(ends->wins + ends->losses, 0);
}

TEST_F(MatchControlTest, AnArcherVolleyEndsItsTurnOnceThoughItsTargetReportsEveryArrow)
{
    startMatch(battleOf("SwiftArcher", "IronWarrior"));
    ASSERT_FALSE(HasFatalFailure());
    sendBlocks(true, kSkill, 2);
    sendBlocks(false, kMagic, 2);
    startFightPhase();
    ASSERT_TRUE(runFight()) << "the fight phase never ended";
    // There are only two turns, so more than two reports mean that at least one volley reported
    // more than once; the counts below show that it still made a single turn.
    EXPECT_GT(count(matchControl, CP_MatchControl::kCodeOtherActionFinish), 2) << "the target reported each arrow";
    EXPECT_EQ(turnsTaken(), 3);
    EXPECT_EQ(count(characters, CP_MatchControl::kCodeSkillCheck), 2);
    EXPECT_EQ(fightFinishes(), 1);
}

TEST_F(MatchControlTest, AConfusedPlayerShowsAGreyBlockAndDoesNothingWhileTheOpponentActs)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    // Unconfused, this attack would beat the magic. Damage on the player alone therefore comes
    // from the confusion and not from the kinds.
    sendBlocks(true, kAttack, 1);
    sendBlocks(false, kMagic, 1);
    Entity* myBlock = myBar()->getFrontBlock();
    // The fight phase starts unconfused; an opponent's Magician confuses the player before the
    // first blocks are shown.
    for (const int code : {CP_MatchControl::kCodeFightStart, CP_MatchControl::kCodeMyConfused}) {
        // Both commands are posted before another frame is stepped, the start first: the phase
        // begins unconfused, so a confusion sent ahead of it would be lost.
        auto* command = new SI_CommandProcess(code, 0);
        command->commandKind = CP_MatchControl::kKind;
        GameCommandPool::sendSubjectInfo(command);
    }
    game->stepFrames(5);
    ASSERT_TRUE(match->isMyConfused());
    EXPECT_EQ(myBlock->getColor(), (gfx::Color3B{166, 166, 166}));
    EXPECT_EQ(otherBar()->getFrontBlock()->getColor(), gfx::Color3B::WHITE);
    EXPECT_EQ(count(cheatBlocks, CP_MatchControl::kCodeCheatOffer), 0) << "no cheat for a confused player";
    ASSERT_TRUE(runFight()) << "the fight phase never ended";
    EXPECT_LT(match->getMyHp(), battle->getMyHp()) << "the opponent's magic lands";
    EXPECT_EQ(match->getOtherHp(), battle->getOtherHp()) << "the confused attack never starts";
}

TEST_F(MatchControlTest, ALosingPreviewOffersTheCheatAndABoughtCounterFlashesBeforeTheTurn)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    // The cheat-block control sells the counter in this battle.
    cheatBlocks->onCommand = [](SI_CommandProcess* command) {
        if (command->code == CP_MatchControl::kCodeBlockStepDecide) {
            // This handler takes the place of the one from SetUp, so the question gets the counter
            // as its only answer and not a continue as well.
            auto* counter = new SI_CommandProcess(CP_MatchControl::kCodeTurnCounter, 0);
            counter->commandKind = CP_MatchControl::kKind;
            GameCommandPool::sendSubjectInfo(counter);
        }
    };
    sendBlocks(true, kMagic, 1);
    sendBlocks(false, kAttack, 1);
    startFightPhase();
    // The flash was loaded in startMatch already; having a parent is what tells that it is being
    // shown, and it loses the parent when it has played.
    ASSERT_TRUE(game->runUntil([&] { return match->getCounterFlash()->getParent() != nullptr; }, 3 * kFramesPerSecond))
        << "no counter flash";
    EXPECT_EQ(count(cheatBlocks, CP_MatchControl::kCodeCheatOffer), 1) << "the player's magic loses to the attack";
    EXPECT_EQ(match->getCounterFlash()->getParent(), battle->getMyAvata()->getParent());
    EXPECT_EQ(turnsTaken(), 0) << "the turn waits for the flash";
    ASSERT_TRUE(runFight()) << "the fight phase never ended";
    EXPECT_EQ(match->getCounterFlash()->getParent(), nullptr);
    // One turn for the block and one that finds the bars empty. The bought counter adds no turn of
    // its own.
    EXPECT_EQ(turnsTaken(), 2);
}

TEST_F(MatchControlTest, ASideThatEarnsABlockPlaysItsWinPoseAndThenStandsIdle)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    for (const bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "the player" : "the opponent");
        AvataEntity* avata = mine ? battle->getMyAvata() : battle->getOtherAvata();
        sendBlocks(mine, kAttack, 1, true);
        game->stepFrame();
        // The pose is compared with the avatar's own animation object of that name, so another
        // animation of the same look would not pass.
        EXPECT_EQ(avata->getCurrentAnimation(), avata->getAnimation("win"));
        ASSERT_TRUE(game->runUntil([&] { return avata->getCurrentAnimation() == avata->getAnimation("idle"); },
                                   5 * kFramesPerSecond))
            << "the pose never ended";
    }
}

TEST_F(MatchControlTest, AWinIsDecidedOnceWhateverArrivesAfterIt)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    // One hit point makes the first attack decide the battle. A second block stays in each bar, so
    // the win cannot come from the bars running empty, and a turn is left that a wrongly restarted
    // fight could play.
    match->setHP(match->getMyHp(), 1.0f);
    sendBlocks(true, kAttack, 2);
    sendBlocks(false, kMagic, 2);
    startFightPhase();
    ASSERT_TRUE(runFight()) << "the battle never ended";
    ASSERT_EQ(ends->wins, 1);
    // A late skill finish, a new fight phase: nothing enters the win again.
    for (const int code : {CP_MatchControl::kCodeMySkillFinish, CP_MatchControl::kCodeOtherSkillFinish,
                           CP_MatchControl::kCodeFightStart}) {
        sendCode(code, CP_MatchControl::kKind);
    }
    // A second is given for a late turn or a second win to show itself before the counts are
    // looked at.
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(ends->wins, 1);
    EXPECT_EQ(ends->losses, 0);
    EXPECT_TRUE(match->isBattleOver());
}

// Hit points of the two sides when the bars run empty, and whether the player then wins.
struct LastRoundCase {
    float myHp;
    float otherHp;
    bool wins;
};

class LastRoundTest : public MatchControlTest, public ::testing::WithParamInterface<LastRoundCase> {};

TEST_P(LastRoundTest, EmptyBarsInTheLastRoundGoToMoreHitPointsAndATieLoses)
{
    const LastRoundCase& c = GetParam();
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    // No blocks are sent in this test, so the first turn already finds the bars empty and the hit
    // points set here decide.
    match->setHP(c.myHp, c.otherHp);
    // The round control answers that this is the last round.
    roundControl->onCommand = [](SI_CommandProcess* command) {
        // The probe hears other commands too, for which messageAs gives null. The answer is
        // written into the message itself, where the match control reads it after the send.
        if (auto* turn = messageAs<SI_MatchTurnInfo>(command)) {
            turn->lastRound = true;
        }
    };
    startFightPhase();
    ASSERT_TRUE(runFight(5));
    EXPECT_EQ(ends->wins, c.wins ? 1 : 0);
    EXPECT_EQ(ends->losses, c.wins ? 0 : 1);
    EXPECT_EQ(fightFinishes(), 0) << "the battle ends instead";
}

// 50 against 40 wins, 30 against 40 loses, and 40 against 40 loses as well, since the player needs
// strictly more.
INSTANTIATE_TEST_SUITE_P(HitPoints, LastRoundTest,
                         ::testing::Values(LastRoundCase{50, 40, true}, LastRoundCase{40, 40, false},
                                           LastRoundCase{30, 40, false}));

TEST_F(MatchControlTest, TheHitPointBarNeverOverflowsNorDividesByLessThanOne)
{
    struct Case {
        float hp;
        float maximum;
        float width;
    };
    // 50 of 100 draws half of 128, which is 64. 150 of 100 stops at 128 and -20 at 0. A maximum
    // below 1 gives 0 instead of a division, so 10 of 0.5 draws nothing, while 1 of 1 is the first
    // that divides and fills the bar.
    const Case cases[] = {
        {50, 100, 64},  {100, 100, 128}, {150, 100, 128}, {-20, 100, 0}, {0, 100, 0},
        {10, 0, 0},     {10, 0.5f, 0},   {1, 1, 128},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CP_MatchControl::barWidthOf(128, c.hp, c.maximum), c.width)
            << c.hp << " of " << c.maximum;
    }
}

TEST_F(MatchControlTest, HitPointsStayAtMostTheMaximumAndNumbersShowHitsAndHeals)
{
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    const float maximum = static_cast<float>(battle->getMyData()->hp);
    // Damage above 0 hurts and below 0 heals. The hit comes first, so the heal has something to
    // restore before it runs into the maximum.
    for (const float value : {30.0f, -500.0f, 0.0f}) {
        auto* report = new SI_SendDemage(0);
        report->commandKind = CP_MatchControl::kKind;
        report->avata = battle->getMyAvata();
        report->demage = value;
        GameCommandPool::sendSubjectInfo(report);
        game->stepFrame();
    }
    EXPECT_FLOAT_EQ(match->getMyHp(), maximum) << "a heal stops at the maximum";
    EXPECT_FLOAT_EQ(myHpBar->getTextureRect().size.width, myHpBar->getContentSize().width);
    ASSERT_EQ(match->getDemageLabels().size(), 2u) << "a number for the hit and the heal, none for 0";
    EXPECT_EQ(match->getDemageLabels()[0]->getString(), "30");
    // The label shows the amount reported, without its sign, even though the bar stops at the
    // maximum and less may have been restored.
    EXPECT_EQ(match->getDemageLabels()[1]->getString(), "500");
    game->stepFrames(kFramesPerSecond + 10);
    EXPECT_TRUE(match->getDemageLabels().empty()) << "each number goes after its move";
}

// One answer to the offer. The balances only mean what the texts say while the revival costs more
// than 2 and at most 12 cubes.
struct RevivalCase {
    const char* what;
    int cubes;           // the balance the record holds
    bool spentMeanwhile; // the cubes go elsewhere after the offer has been made
    bool accepted;
    bool revives;
};

class RevivalTest : public MatchControlTest, public ::testing::WithParamInterface<RevivalCase> {};

TEST_P(RevivalTest, ARevivalIsGrantedOnlyOnceThePlayerRecordHasTakenTheCubes)
{
    const RevivalCase& c = GetParam();
    SCOPED_TRACE(c.what);
    {
        GameInfomation* record = player();
        // Whatever the record starts with is spent first, so the balance is exactly the case's.
        ASSERT_TRUE(record->spendCube(record->getCube()));
        ASSERT_TRUE(record->addCube(c.cubes));
        startMatch();
        ASSERT_FALSE(HasFatalFailure());
        // The offer is made from the match control's own figure, so the knock-out has to wait
        // until that figure has caught up with the record.
        ASSERT_TRUE(game->runUntil([&] { return match->getCubes() == c.cubes; }, kFramesPerSecond));
        const int cost = match->getRevivalCost();
        knockOutPlayer();
        startFightPhase();
        ASSERT_EQ(ends->offers, 1);
        EXPECT_EQ(ends->offeredCubes, c.cubes);
        EXPECT_EQ(ends->offeredCost, cost);
        if (c.spentMeanwhile) {
            // Spent before the record's notice of it reaches the match control.
            ASSERT_TRUE(record->spendCube(c.cubes));
        }
        // Read after the cubes may have gone elsewhere, so in that case it is 0 and the check
        // below says that the refused payment took nothing more.
        const int before = record->getCube();
        match->answerRevival(c.accepted);
        game->stepFrames(3);
        // Only a player known to be short of cubes sees the box. In the case where the cubes went
        // elsewhere, the control still believes in 12, asks the record to pay and is refused
        // without a box.
        if (c.cubes < cost && c.accepted) {
            // The coin-shop box comes first; the player confirms it.
            ASSERT_TRUE(confirmCoinBox());
        }
        game->stepFrames(3);
        if (c.revives) {
            EXPECT_EQ(record->getCube(), before - cost);
            EXPECT_TRUE(match->isRevived());
            EXPECT_EQ(ends->losses, 0);
            // The fraction is dropped: a maximum of 125 at a ratio of 0.5 would give 62.5 and
            // refill to 62.
            const int target = static_cast<int>(static_cast<float>(battle->getMyData()->hp) * match->getRevivalRatio());
            ASSERT_TRUE(game->runUntil([&] { return !match->isRefillRunning(); }, kFramesPerSecond));
            EXPECT_FLOAT_EQ(match->getMyHp(), static_cast<float>(target));
            // A second knock-out is a loss without an offer.
            ASSERT_TRUE(game->runUntil([&] { return match->getRevivalGlow()->getParent() == nullptr; },
                                       2 * kFramesPerSecond));
            knockOutPlayer();
            // The first offer still counts in ends, so this condition holds already; the wait for
            // the loss itself is the one that follows.
            ASSERT_TRUE(runFight(5));
            ASSERT_TRUE(game->runUntil([&] { return ends->losses > 0; }, 5 * kFramesPerSecond));
            // Still the single offer from before: a player who has been revived once gets no
            // other.
            EXPECT_EQ(ends->offers, 1);
        } else {
            EXPECT_EQ(record->getCube(), before) << "nothing is taken";
            EXPECT_FALSE(match->isRevived());
            // Declined, refused by the record or without a shop, each way ends in exactly one
            // loss.
            EXPECT_EQ(ends->losses, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RevivalTest,
    ::testing::Values(RevivalCase{"accepted with cubes enough", 12, false, true, true},
                      RevivalCase{"accepted, but the cubes went elsewhere before the spend", 12, true, true, false},
                      RevivalCase{"declined", 12, false, false, false},
                      RevivalCase{"accepted without cubes enough and no coin shop to go to", 2, false, true, false}));

TEST_F(MatchControlTest, TheRefillShowsNoNumbersAndCountsAQuarterSecondOfALongFrame)
{
    GameInfomation* record = player();
    // Added to whatever the record already holds, which is why the wait below asks for at least
    // 20.
    ASSERT_TRUE(record->addCube(20));
    startMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->runUntil([&] { return match->getCubes() >= 20; }, kFramesPerSecond));
    knockOutPlayer();
    startFightPhase();
    match->answerRevival(true);
    ASSERT_TRUE(game->runUntil([&] { return match->isRefillRunning(); }, kFramesPerSecond));
    const float target = std::floor(static_cast<float>(battle->getMyData()->hp) * match->getRevivalRatio());
    // No number shows over the player while the bar refills.
    const std::size_t numbers = match->getDemageLabels().size();
    auto* hit = new SI_SendDemage(0);
    hit->commandKind = CP_MatchControl::kKind;
    hit->avata = battle->getMyAvata();
    hit->demage = 1.0f;
    GameCommandPool::sendSubjectInfo(hit);
    game->stepFrame();
    // The hit and its frame have to fall within the refill; if it were over, the check on the
    // numbers would prove nothing.
    ASSERT_TRUE(match->isRefillRunning());
    EXPECT_EQ(match->getDemageLabels().size(), numbers);
    // Some frames of the refill have passed by now, so the step is measured from here and not from
    // 0.
    const float start = match->getMyHp();
    match->updateCommandSource(30.0f);
    EXPECT_TRUE(match->isRefillRunning()) << "30 s count as 0.25 s of the 0.5 s refill";
    // 0.25 s of 0.5 s is half the way, so half the target is added; one point is allowed for
    // rounding.
    EXPECT_NEAR(match->getMyHp() - start, target * 0.5f, 1.0f);
    match->updateCommandSource(30.0f);
    EXPECT_FALSE(match->isRefillRunning());
    // The second quarter completes the half second, and the bar ends on the target itself, in
    // spite of the hit taken on the way.
    EXPECT_FLOAT_EQ(match->getMyHp(), target);
}

// Whether the battle ends before the store answers.
class BoughtRevivalTest : public MatchControlTest, public ::testing::WithParamInterface<bool> {};

// The player has no cubes, accepts, confirms the box and buys. The store's answer is held back
// until the test gives it, so the control can be removed in between.
TEST_P(BoughtRevivalTest, ARevivalIsPaidFromTheCubesBoughtAndAResultAfterTheControlHasGoneReachesNoOne)
{
    const bool removeFirst = GetParam();
    {
        GameInfomation* record = player();
        ASSERT_TRUE(record->spendCube(record->getCube()));
        startMatch();
        ASSERT_FALSE(HasFatalFailure());
        // Declared outside the handler that fills it, because the shop has to be there when the
        // store answers, long after the handler has returned.
        std::unique_ptr<TestCoinShop> shop;
        match->coinShop = [&](RecordingMatchControl* caller) {
            // The shop holds a link and not a plain pointer to the control, so a result that comes
            // after the control has gone is dropped instead of being delivered to freed memory.
            shop = std::make_unique<TestCoinShop>(StoreDelegateLink::of(caller));
            return Tz_Store::shared()->sendPayment("app", "shop.cube10", "", "");
        };
        const int cost = match->getRevivalCost();
        knockOutPlayer();
        startFightPhase();
        match->answerRevival(true);
        ASSERT_TRUE(confirmCoinBox());
        ASSERT_NE(shop, nullptr) << "the coin shop opens";
        ASSERT_EQ(game->getStore().payments().size(), 1u);
        // Only the control and the fixture hold the counts. Once the fixture has let go of its
        // share, the weak pointer expires exactly when the control is destroyed, which the test
        // could not ask of the control itself.
        std::weak_ptr<MatchEnds> alive = ends;
        if (removeFirst) {
            SI_GameCommandProcess::removeGameCommand(match);
            ends.reset();
            // The registry ends the control, so this pointer must not be used again.
            match = nullptr;
            ASSERT_TRUE(game->runUntil([&] { return alive.expired(); }, kFramesPerSecond)) << "the control never went";
        }
        FakeStoreHost::answer(game->getStore().payments()[0], {FakeStoreHost::Outcome::Bought, "tx-1"});
        game->stepFrames(3);
        ASSERT_TRUE(shop->handedOn.has_value());
        if (removeFirst) {
            EXPECT_FALSE(*shop->handedOn) << "the result reaches no one";
            // The credit goes to the record directly and not through the link, so the player keeps
            // all ten although nobody can spend them on the revival.
            EXPECT_EQ(record->getCube(), TestCoinShop::kCubesSold) << "the cubes bought are still credited";
        } else {
            EXPECT_TRUE(*shop->handedOn);
            EXPECT_TRUE(match->isRevived());
            // Ten bought and the price taken from them; the record held none before.
            EXPECT_EQ(record->getCube(), TestCoinShop::kCubesSold - cost);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ControlGone, BoughtRevivalTest, ::testing::Bool());

// The fight drawn headless and offscreen, kept beside the test for a person to look at: the
// clash preview (match_clash_preview.png) and a damage number over a hit fighter with both
// hit-point bars in (match_damage_number.png).
class MatchPictureTest : public MatchControlTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp, which starts the
    // game and needs to know by then.
    MatchPictureTest() { offscreen = true; }
};

TEST_F(MatchPictureTest, TheClashPreviewPopsBothBlocksAndAHitShowsItsNumber)
{
    // A higher order is drawn later, so 1000 puts the battle screen over the scene's other
    // children in the picture.
    gfx::Director::getInstance()->getRunningScene()->reorderChild(screen.get(), 1000);
    startMatch(battleOf("IronWarrior", "StarMagician"));
    ASSERT_FALSE(HasFatalFailure());
    // The other tests leave out this entrance. The picture needs the stage in place, so no blocks
    // are sent until the centre has heard the start of the fight.
    sendCode(CP_BattleControl::kCodeBattleReady, CP_BattleControl::kKind);
    ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_BattleControl::kCodeFightStart) > 0; }, 2 * kFramesPerSecond))
        << "the stage never came in";
    sendBlocks(true, kAttack, 2);
    sendBlocks(false, kMagic, 2);
    Entity* myBlock = myBar()->getFrontBlock();
    Entity* otherBlock = otherBar()->getFrontBlock();
    // Taken before the fight starts, since the preview moves the block away from its place.
    const gfx::Point myRest = myBlock->getPosition();
    startFightPhase();
    // After a quarter of a second the blocks are at full size and the turn has not cleared them
    // away yet, which is the moment the picture is meant to hold.
    game->stepFrames(kFramesPerSecond / 4);
    const std::unique_ptr<gfx::Image> preview = game->captureFrame();
    ASSERT_NE(preview, nullptr);
    keepPicture(*preview, "match_clash_preview.png");
    EXPECT_FLOAT_EQ(myBlock->getScaleX(), 2.0f) << "the shown blocks pop up at twice their size";
    EXPECT_FLOAT_EQ(otherBlock->getScaleX(), 2.0f);
    EXPECT_GT(myBlock->getPosition().x, myRest.x) << "towards the middle of the bar";

    ASSERT_TRUE(game->runUntil([&] { return !match->getDemageLabels().empty(); }, 5 * kFramesPerSecond))
        << "the attack never hit";
    // The number is there from the hit on; a little later it can be seen on its move, and the
    // opponent's bar has become shorter.
    game->stepFrames(kFramesPerSecond / 4);
    const std::unique_ptr<gfx::Image> hit = game->captureFrame();
    ASSERT_NE(hit, nullptr);
    keepPicture(*hit, "match_damage_number.png");
    EXPECT_LT(match->getOtherHp(), battle->getOtherHp());
    EXPECT_LT(otherHpBar->getTextureRect().size.width, otherHpBar->getTexture()->getContentSize().width);
}

} // namespace
} // namespace qv::test
