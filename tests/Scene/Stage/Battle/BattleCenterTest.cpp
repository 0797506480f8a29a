// The battle centres in the whole game, headless: the processes they talk to stand in as probes
// that record what they are sent, and the centres' data questions are answered from the game's
// own character table for characters a test chooses and adjusts (their AI tables, their costs).

#include "Support/GameTest.h"
#include "Support/FramePictures.h"
#include "Scene/Stage/BattleLoadFailureCheck.h"
#include "BattleCenterTestSupport.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Resources/Image.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/ItemDataInfo.h"
#include "Data/Records/RoundDataInfo.h"
#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Tables/StageInfo.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Scene/GameScenePool.h"
#include "Scene/SI_GameUIInfo.h"
#include "Scene/Stage/Battle/BattleFrameTime.h"
#include "Scene/Stage/Battle/CP_ArcadeBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_BattleControl.h"
#include "Scene/Stage/Battle/CP_CampaignBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_MultiplayerBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_SurviverBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_TutorialControl.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"
#include "Support/ListeningObserve.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// One command message a probe heard.
struct Heard {
    int kind = 0;   // the probe's process kind
    int code = 0;
    int screenID = 0;   // UI messages
    // The default of -1 marks a message that was no UI message, so it can't be mistaken for a
    // screen being hidden (0) or shown (1).
    int show = -1;
    int blockType = 0;  // blocks for a bar
    int count = 0;
    bool focus = false;
    bool cheat = false;
    // Compares all the fields, so an expected entry that leaves out its last fields demands their
    // defaults. {13, 2, 0x40001, 1} also says that no block type, count, focus or cheat flag came
    // with the message.
    bool operator==(const Heard&) const = default;
};
using HeardLog = std::shared_ptr<std::vector<Heard>>;

// Stands in for a process the centre talks to; every probe writes into one log, so the order of
// messages across processes shows.
class KindProbe : public GameCommandProcess {
public:
    // The log is shared with the fixture and the other probes, so a test empties it with clear().
    // Assigning a new log to the fixture would leave the probes writing into the old one.
    KindProbe(int kind, HeardLog log) : GameCommandProcess(kind, kFlagNone, 6), log(std::move(log)) {}

    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override
    {
        // The cast below relies on this check: other kinds of message reach a probe too and must
        // not be read as commands.
        if (info->kind != SI_CommandProcess::kKind) {
            return;
        }
        const auto& command = messageCast<const SI_CommandProcess>(*info);
        Heard heard{kind, command.code};
        // A plain command matches neither this test nor the one for blocks, and is logged with its
        // kind and code alone.
        if (const auto* ui = messageAs<const SI_GameUIInfo>(&command)) {
            heard.screenID = ui->screenID;
            heard.show = ui->show;
        }
        if (const auto* blocks = messageAs<const SI_SlotToBarControl>(&command)) {
            heard.blockType = blocks->blockType;
            heard.count = blocks->count;
            heard.focus = blocks->focus;
            heard.cheat = blocks->extraBlock;
        }
        log->push_back(heard);
    }

private:
    HeardLog log;
};

// The observer of the scene pool that keeps the notices it passes on (SI_Message codes).
constexpr int kSceneCodesID = 0x7F0001;

// Counts the runs of the loaded callback. Tests that start several centres set it back to 0 first,
// and a failed load is recognised by the count staying at 0.
class Loaded : public RegistryCallFunctoion {
public:
    void reciverLoaded(void*, void*) { ++count; }
    int count = 0;
};

// Every process kind a battle has besides the centre.
constexpr int kBattleKinds[] = {0x40013, 0x40001, 0x40002, 0x40009, 0x40007, 0x40008, 0x40003, 0x40004,
                                0x40005, 0x40006, 0x4000C, 0x4000A, 0x4000B, 0x4000D, 0x4000F, 0x40000};
constexpr int kMyBar = 0x40007;
constexpr int kOtherBar = 0x40008;

class BattleCenterTest : public GameTest {
protected:
    void SetUp() override
    {
        launchToMainMenu(offscreen);
        // A fatal assertion inside the launch helper ends just that helper, so the failure has to
        // be asked for here before the game's tables are used.
        if (HasFatalFailure()) {
            return;
        }
        auto* table = static_cast<CharacterInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_CharacterInfo));
        // The tests change levels, costs and AI tables, so they work on their own copies and leave
        // the records in the game's character table as they are.
        me = std::make_unique<AvataDataInfoCopy>(*table->getCharacter("IronWarrior"));
        other = std::make_unique<AvataDataInfoCopy>(*table->getCharacter("SwiftArcher"));
        // The opponent plays only what a test gives it.
        for (AIInfo* profile : {&other->aiBase, &other->aiLevel, &other->aiRound, &other->aiStage}) {
            *profile = AIInfo{};
        }
        // With a cost of one point a block, the points an AI table yields equal the blocks that
        // reach the bar, which keeps the expected counts easy to work out.
        other->needsSlot = NeedsSlotInfo{1, 1, 1, 1};
        // The script holds plain pointers; the fixture owns both characters and has to outlive the
        // centre's use of them.
        script->me = me.get();
        script->other = other.get();
        GameScenePool::getPointer()->attachObserve(kSceneCodesID, recordMessageCodes(kSceneCodesID, sceneCodes));
    }

    // Probes for every battle process (and the UI manager), added before the centre.
    void addProbes()
    {
        for (const int kind : kBattleKinds) {
            SI_GameCommandProcess::addGameCommand(new KindProbe(kind, heard));
        }
        // The UI manager's kind, 13 in the expected lists, is not in kBattleKinds. It therefore
        // stays out of the checks that leaving a battle removes each of the battle's processes.
        SI_GameCommandProcess::addGameCommand(new KindProbe(CP_BattleCenterControl::kUIManagerKind, heard));
        game->stepFrame();
    }

    // Starts a centre and returns it as its own type, so that a test can reach members the base
    // class lacks, while `centre` keeps it as the base. The command pool owns it, so neither
    // pointer may be used once the centre has been removed.
    template <typename Centre>
    Centre* start(Centre* made)
    {
        // The callback is attached before the centre joins the pool, because a scripted centre
        // gets its answers at once and may finish loading in the very first frame.
        RegistryExcute::resetCallFuctor(RegistryCallFunctor::createFunctor(&loaded, nullptr, nullptr, &Loaded::reciverLoaded),
                                        made);
        SI_GameCommandProcess::addGameCommand(made);
        game->stepFrame();
        centre = made;
        return made;
    }
    CP_AIBattleCenterControl* startSurvival() { return start(new Scripted<CP_SurviverBattleCenterControl>(script)); }

    // A command code to the centre, delivered on the next frame.
    void tell(int code)
    {
        auto* command = new SI_CommandProcess(code, 0);
        // The command is addressed by process kind; the fixture keeps no hold on it after sending
        // and must not delete it.
        command->commandKind = CP_BattleCenterControl::kKind;
        GameCommandPool::sendSubjectInfo(command);
        game->stepFrame();
    }

    std::vector<Heard> heardBy(int kind) const
    {
        std::vector<Heard> out;
        for (const Heard& h : *heard) {
            if (h.kind == kind) {
                out.push_back(h);
            }
        }
        return out;
    }
    // Blocks of `slotType` the opponent's bar has been sent.
    int otherBlocks(int slotType) const
    {
        // Adds up the counts the messages carry, not the messages: one draw of three blocks
        // arrives as a single message and counts as 3.
        int total = 0;
        for (const Heard& h : heardBy(kOtherBar)) {
            if (h.blockType == slotType) {
                total += h.count;
            }
        }
        return total;
    }
    bool processOfKindLeft(int kind) const
    {
        for (const GameCommandProcess* p : processes()) {
            if (p->kind == kind) {
                return true;
            }
        }
        return false;
    }

    // The hint on screen, or null.
    static CP_TutorialControl* tutorial()
    {
        // Looks the hint up afresh on each call, since its process leaves the pool once it has
        // been tapped away and a kept pointer would dangle.
        for (GameCommandProcess* p : processes()) {
            if (p->kind == CP_TutorialControl::kKind) {
                return dynamic_cast<CP_TutorialControl*>(p);
            }
        }
        return nullptr;
    }
    // Taps (away from every button) until the hint has gone; whether it went.
    bool tapThroughTutorial()
    {
        // The condition does the work itself: each pass that still finds a hint taps once, holding
        // the touch for a frame, and then waits ten frames for the hint to react. A hint of
        // several pictures can so take several passes, and success is reported by the first pass
        // that finds none.
        return game->runUntil(
            [&] {
                if (tutorial() == nullptr) {
                    return true;
                }
                game->getBackend().touchBegan(1, gfx::Point(100, 100));
                game->stepFrame();
                game->getBackend().touchEnded(1, gfx::Point(100, 100));
                game->stepFrames(10);
                return false;
            },
            10 * kFramesPerSecond);
    }
    bool tutorialSeenInTheRecord() const
    {
        // Puts the question straight to the game's own information table, which fills in the
        // answer before the call returns. This is separate from the script's tutorialDone, which
        // is merely what the scripted centre is told.
        SI_BattleCenterInfo question(0);
        InternalDataPool::getPointer()->getGameData(eInternalData_GameInfomation)->processObserve(&question);
        return question.tutorialDone != 0;
    }

    bool offscreen = false;   // set by a derived fixture before SetUp, to draw the frames
    // Shared with the scripted centres, which read it when they ask their questions. A test must
    // therefore make its changes before it starts the centre.
    std::shared_ptr<CentreScript> script = std::make_shared<CentreScript>();
    std::unique_ptr<AvataDataInfoCopy> me;
    std::unique_ptr<AvataDataInfoCopy> other;
    HeardLog heard = std::make_shared<std::vector<Heard>>();
    std::shared_ptr<std::vector<int>> sceneCodes = std::make_shared<std::vector<int>>();
    Loaded loaded;
    CP_BattleCenterControl* centre = nullptr;   // owned by the command pool
};

TEST_F(BattleCenterTest, EachRoundStepReachesItsProcessesInOrder)
{
    struct Step {
        const char* what;
        int code;
        std::vector<std::pair<int, int>> sent;   // (process kind, code), in order
        std::vector<int> scene;
    };
    // Each row gives the code told to the centre, the commands it must send on and the notices the
    // scene pool must hear. As the probes share one log, a row fixes the order between processes
    // as well: for 0x4001C, kind 0x40000 comes first and 0x40013 last.
    const std::vector<Step> steps = {
        {"the battle screen entered", 0x4001B, {{0x4000D, 0x40028}}, {}},
        {"the board stopped", 0x4001C, {{0x40000, 0x40026}, {13, 0x40026}, {0x4000F, 0x40026}, {0x40013, 0x40026}}, {}},
        {"the stage slid in", 0x4001D, {{0x4000B, 0x40025}}, {0x4001C}},
        {"the fight is over", 0x4002B, {{0x4000F, 0x40027}, {13, 0x40027}, {0x40000, 0x40027}, {0x40013, 0x40027}}, {0x4001D}},
        {"the win scene finished", 0x4002C, {}, {0x40019}},
        {"the lose scene finished", 0x4002D, {}, {0x4001A}},
    };
    addProbes();
    startSurvival();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Both logs are emptied so that a step is judged by its own messages and not by those of
        // the step before.
        heard->clear();
        sceneCodes->clear();
        tell(step.code);
        // The code reaches the centre in the frame that tell() steps; what the centre sends in
        // reply needs this further frame to reach the probes.
        game->stepFrame();
        std::vector<std::pair<int, int>> sent;
        for (const Heard& h : *heard) {
            sent.emplace_back(h.kind, h.code);
        }
        EXPECT_EQ(sent, step.sent);
        EXPECT_EQ(*sceneCodes, step.scene);
    }
    // The steps include one fight that ends, yet the centre's round counter stays at 1. The win
    // code came before the lose code, so the later one decides the result.
    EXPECT_EQ(centre->getRoundCount(), 1);
    EXPECT_EQ(centre->getResult(), CP_BattleCenterControl::kResultLost) << "the last result heard";
}

TEST_F(BattleCenterTest, EarnedBlocksGoToThePlayersBarWithoutTheCheatFlag)
{
    addProbes();
    startSurvival();
    // Both values are tried to show that the focus flag is handed on as it came, and is not fixed
    // by the centre.
    for (const bool focus : {true, false}) {
        SCOPED_TRACE(focus);
        heard->clear();
        auto* blocks = new SI_SlotToBarControl(0);
        blocks->commandKind = CP_BattleCenterControl::kKind;
        blocks->blockType = 2;
        blocks->count = 3;
        blocks->focus = focus;
        // Set on purpose: the expected entry below ends in false, so the centre must drop this
        // flag while it passes on type 2, count 3 and the focus.
        blocks->extraBlock = true;
        GameCommandPool::sendSubjectInfo(blocks);
        // One frame brings the blocks to the centre and a second brings its own message to the
        // bar.
        game->stepFrames(2);
        const std::vector<Heard> expected = {{kMyBar, SI_SlotToBarControl::kCode, 0, -1, 2, 3, focus, false}};
        EXPECT_EQ(heardBy(kMyBar), expected);
    }
}

TEST_F(BattleCenterTest, LeavingTheBattleRemovesItsProcessesAndLeadsOnByModeAndResult)
{
    struct Case {
        int mode;
        int resultCode;
        bool versusScreen;   // the versus screen comes back (else the campaign map)
    };
    // Of the six pairings just one, a won campaign battle (mode 4), leads to the map; a lost
    // campaign battle returns to the versus screen like the other modes.
    const Case cases[] = {
        {1, 0x4002C, true}, {1, 0x4002D, true}, {2, 0x4002C, true},
        {2, 0x4002D, true}, {4, 0x4002C, false}, {4, 0x4002D, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.resultCode == 0x4002C ? " won" : " lost"));
        launchToMainMenu(false);
        ASSERT_FALSE(HasFatalFailure());
        GameScenePool::getPointer()->attachObserve(kSceneCodesID, recordMessageCodes(kSceneCodesID, sceneCodes));
        heard->clear();
        addProbes();
        if (c.mode == 1) {
            start(new Scripted<CP_ArcadeBattleCenterControl>(script));
        } else if (c.mode == 2) {
            startSurvival();
        } else {
            start(new ScriptedCampaign(script));
        }
        // No result has been told yet, so the centre must ignore this and keep the battle's
        // processes in the pool.
        tell(0x4002E);
        EXPECT_TRUE(inCommandPool(centre)) << "a leave before the result does nothing";
        for (const int kind : kBattleKinds) {
            EXPECT_TRUE(processOfKindLeft(kind)) << std::hex << kind;
        }

        // The battle was left from a pause menu.
        auto* pause = new SI_Message(0);
        // Pausing the pool here lets the test see that leaving also lifts the pause; otherwise the
        // next battle would start frozen.
        pause->code = GameCommandPool::kPauseCode;
        GameCommandPool::sendSubjectInfo(pause);
        tell(c.resultCode);
        // Confirms that the result code did not lift the pause itself, so the unpaused state
        // checked further down must come from the leave.
        ASSERT_TRUE(GameCommandPool::getPointer()->isPaused());
        // Drops what the probes heard so far, so that the UI messages compared below come from the
        // two leave commands.
        heard->clear();
        tell(0x4002E);
        tell(0x4002E);   // a second leave (another button) finds the battle on its way out
        game->stepFrames(3);
        for (const int kind : kBattleKinds) {
            EXPECT_FALSE(processOfKindLeft(kind)) << std::hex << kind;
        }
        EXPECT_FALSE(processOfKindLeft(CP_BattleCenterControl::kKind));
        EXPECT_FALSE(GameCommandPool::getPointer()->isPaused());
        std::vector<Heard> ui;
        for (const Heard& h : heardBy(CP_BattleCenterControl::kUIManagerKind)) {
            // The UI manager's probe logs other commands too; just those that show or hide a
            // screen matter here.
            if (h.code == SI_GameUIInfo::kCode) {
                ui.push_back(h);
            }
        }
        if (c.versusScreen) {
            // Screen 0x40001 is shown first and 0x40002 hidden after it. Exactly one such pair may
            // arrive although the leave was told twice.
            const std::vector<Heard> expected = {{13, 2, 0x40001, 1}, {13, 2, 0x40002, 0}};
            EXPECT_EQ(ui, expected);
        } else {
            EXPECT_TRUE(ui.empty());
            EXPECT_TRUE(game->runUntilScene(eGameScene_Campaign, kFramesPerSecond)) << "no campaign map";
        }
    }
}

TEST_F(BattleCenterTest, TheAIFillsTheOpponentsBarWhileThePuzzlePhaseRuns)
{
    // In an AI entry the first number is the points of a draw and the last the seconds between
    // draws.
    other->aiBase.attack = {1.0f, 0, 0, 1.0f};   // a block a second
    script->round = RoundDataInfo{0, 3, 5.0f};
    addProbes();
    startSurvival();
    tell(0x4001B);
    // Two seconds would be enough for a draw at this rate, so a count of 0 shows that entering the
    // battle screen does not start the AI.
    game->stepFrames(2 * kFramesPerSecond);
    EXPECT_EQ(otherBlocks(1), 0) << "no AI before the puzzle phase";
    tell(0x40029);
    // Stops ten frames short of the five seconds, when the marks at 1, 2, 3 and 4 s have passed:
    // four draws of one block.
    game->stepFrames(5 * kFramesPerSecond - 10);
    const int inTime = otherBlocks(1);
    EXPECT_EQ(inTime, 4) << "a draw each time a second has passed, within 5 s";
    for (const Heard& h : heardBy(kOtherBar)) {
        EXPECT_TRUE(h.focus) << "the opponent poses as its blocks come in";
    }
    // Runs well past the round time. Without the stop, the marks at 6 and 7 s would have added
    // blocks.
    game->stepFrames(3 * kFramesPerSecond);
    EXPECT_EQ(otherBlocks(1), inTime) << "the AI stopped at the round time";
    EXPECT_TRUE(heardBy(kMyBar).empty());

    // The next puzzle phase runs it again.
    tell(0x40029);
    // The few frames beyond the second leave room for the message to reach the bar, yet stay far
    // from a second draw, so the total grows from 4 to 5.
    game->stepFrames(kFramesPerSecond + 5);
    EXPECT_EQ(otherBlocks(1), inTime + 1);
}

TEST_F(BattleCenterTest, EachAITableScalesWithWhatTheBattleSays)
{
    // Per draw (every second): base 1 attack; level 1 x the player's level 3 magic; round 2 x the
    // round counter, which stays 1, defence; stage 1 x the fight count 5 skill.
    me->level = 3;
    // Each table feeds a different block type, so the four factors can be read apart: type 1 gets
    // 1 x 1, type 2 gets 1 x 3, type 3 gets 2 x 1 and type 4 gets 1 x 5.
    other->aiBase.attack = {1.0f, 0, 0, 1.0f};
    other->aiLevel.magic = {1.0f, 0, 0, 1.0f};
    other->aiRound.defence = {2.0f, 0, 0, 1.0f};
    other->aiStage.skill = {1.0f, 0, 0, 1.0f};
    script->battleCount = 5;
    addProbes();
    startSurvival();
    tell(0x4001B);
    // The second pass is what proves the round counter stands still: had it moved on to 2, the
    // defence blocks would come to 4 instead of 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        heard->clear();
        // Later rounds are started by the battle control, not through the centre.
        tell(0x40029);
        game->stepFrames(kFramesPerSecond + 5);
        EXPECT_EQ(otherBlocks(1), 1);
        EXPECT_EQ(otherBlocks(2), 3);
        EXPECT_EQ(otherBlocks(3), 2);
        EXPECT_EQ(otherBlocks(4), 5);
    }
}

TEST_F(BattleCenterTest, AThirtySecondFrameDoesNotEndTheAIsPhase)
{
    // At a draw every 0.2 s, thirty seconds taken at face value would mean 150 draws and would
    // also run far past the 10 s round.
    other->aiBase.attack = {1.0f, 0, 0, 0.2f};
    script->round = RoundDataInfo{0, 3, 10.0f};
    addProbes();
    auto* ai = startSurvival();
    tell(0x40029);
    // Hands the backend one single frame of thirty seconds, as after a long stall, instead of many
    // short ones.
    game->getBackend().stepFrame(30.0f);
    game->stepFrame();
    EXPECT_TRUE(ai->getAI().isRunning());
    // The long frame may count for no more than the battle's cap; the two extra frame lengths
    // allow for the ordinary frames around it.
    EXPECT_LE(ai->getAI().getClock(), kMaxBattleFrameSeconds + 2.0f / kFramesPerSecond);
    EXPECT_LE(otherBlocks(1), 1) << "the long frame fires a generator once";
}

TEST_F(BattleCenterTest, AnOpponentThatNeedsNoBlocksStillPlays)
{
    // A cost of zero can't be used to turn points into blocks, so the AI has to take it as 1. The
    // two points of a draw then make two blocks.
    other->needsSlot = NeedsSlotInfo{0, 0, 0, 0};
    // The first draw falls at 0.55 s and the next at 1.10 s, so one second of play holds exactly
    // one.
    other->aiBase.magic = {2.0f, 0, 0, 0.55f};   // one draw within the second
    addProbes();
    auto* ai = startSurvival();
    EXPECT_EQ(ai->getAI().getNeedsSlot(OpponentAI::kMagic), 1);
    tell(0x40029);
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(otherBlocks(2), 2);
}

TEST_F(BattleCenterTest, TheTutorialHintsShowOncePerBattleAndNeverAfterItIsDone)
{
    struct Case {
        const char* what;
        // A function and not a finished centre, because the centre must be made after the case has
        // launched the game again.
        std::function<CP_BattleCenterControl*()> make;
        int tutorialDone;
        bool hints;
    };
    const std::vector<Case> cases = {
        {"arcade", [&] { return new Scripted<CP_ArcadeBattleCenterControl>(script); }, 0, true},
        {"campaign", [&] { return new ScriptedCampaign(script); }, 0, true},
        {"arcade, tutorial done", [&] { return new Scripted<CP_ArcadeBattleCenterControl>(script); }, 1, false},
        {"campaign, tutorial done", [&] { return new ScriptedCampaign(script); }, 1, false},
        {"survival", [&] { return new Scripted<CP_SurviverBattleCenterControl>(script); }, 0, false},
    };
    const std::vector<std::pair<int, std::vector<std::string>>> hints = {
        {0x40049, {"howto1.png", "howto2.png", "howto3.png"}},
        {0x4004A, {"howto4.png"}},
        {0x4004B, {"howto5.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        launchToMainMenu(false);
        ASSERT_FALSE(HasFatalFailure());
        // Has to be set before the centre starts, since the centre learns it from the answer to
        // its first question.
        script->tutorialDone = c.tutorialDone;
        // Asked in the first case alone, before this test has shown any hint that could mark the
        // record.
        if (&c == &cases.front()) {
            EXPECT_FALSE(tutorialSeenInTheRecord()) << "a new player has not seen it";
        }
        start(c.make());
        for (const auto& [code, pictures] : hints) {
            SCOPED_TRACE(std::to_string(code));
            // Each trigger comes every round; only the first of the battle shows its hint.
            for (int round = 1; round <= 2; ++round) {
                tell(code);
                game->stepFrame();
                // In the second round the hint must stay away even where the first round showed
                // it; the cases without hints expect none in either round.
                if (!c.hints || round == 2) {
                    EXPECT_EQ(tutorial(), nullptr);
                    continue;
                }
                ASSERT_NE(tutorial(), nullptr);
                EXPECT_EQ(tutorial()->getPictureNames(), pictures);
                // The hint has to be gone before the next code is told, or the second round would
                // find the old one and take it for a new one.
                ASSERT_TRUE(tapThroughTutorial());
            }
        }
        if (c.hints) {
            EXPECT_TRUE(tutorialSeenInTheRecord()) << "the last hint marks the tutorial seen";
        }
    }
}

TEST_F(BattleCenterTest, EachModeLoadsAtTheLevelsItIsGiven)
{
    // The player's own level and the campaign's levels differ (6 against 9 and 12), so the result
    // shows which source a mode used.
    me->level = 6;
    script->myLevel = 9;
    script->otherLevel = 12;
    struct Case {
        const char* mode;
        std::function<CP_AIBattleCenterControl*()> make;
        int myLevel;
        int otherLevel;
    };
    const std::vector<Case> cases = {
        {"arcade", [&] { return new Scripted<CP_ArcadeBattleCenterControl>(script); }, 6, other->level},
        {"survival", [&] { return new Scripted<CP_SurviverBattleCenterControl>(script); }, 6, other->level},
        {"campaign", [&] { return new ScriptedCampaign(script); }, 9, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // One counter serves all the cases, so it is set back to see that each centre reports its
        // load exactly once.
        loaded.count = 0;
        auto* made = start(c.make());
        game->stepFrame();
        EXPECT_EQ(loaded.count, 1);
        EXPECT_TRUE(made->isLoaded());
        ASSERT_NE(made->getMyData(), nullptr);
        EXPECT_EQ(made->getMyData()->level, c.myLevel);
        EXPECT_EQ(made->getOtherData()->level, c.otherLevel);
        EXPECT_FALSE(loadFailureShown());
        // Takes the centre out, and the next frame lets the pool finish with it, so that the
        // following case starts with its own centre alone. `made` must not be used after this.
        SI_GameCommandProcess::removeGameCommand(made);
        game->stepFrame();
    }
}

TEST_F(BattleCenterTest, ABattleWithoutItsCharactersOrRoundsShowsTheFailureAndGoesToTheMenu)
{
    struct Case {
        const char* missing;
        std::function<void(CentreScript&)> remove;
    };
    const std::vector<Case> cases = {
        {"the player's character", [](CentreScript& s) { s.me = nullptr; }},
        {"the opponent", [](CentreScript& s) { s.other = nullptr; }},
        {"the round settings", [](CentreScript& s) { s.round.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Each case spoils its own copy of the script, so the fixture's stays whole for the next
        // one. The pointers to the characters are copied, not the characters.
        auto broken = std::make_shared<CentreScript>(*script);
        c.remove(*broken);
        loaded.count = 0;
        start(new Scripted<CP_SurviverBattleCenterControl>(broken));
        expectLoadFailureLeadsToTheMenu(*game);
        // The loaded callback must not run on a failure: whoever waits for it would go on with a
        // battle that has no data.
        EXPECT_EQ(loaded.count, 0);
    }
}

TEST_F(BattleCenterTest, TheDataPoolsOwnAnswerSetsASurvivalBattleUp)
{
    // What the menus and the versus screen do first: a survival run started, a character chosen,
    // the next opponent drawn (after the main menu's own reset of the modes has been delivered).
    game->stepFrames(2);
    InternalDataPool* data = InternalDataPool::getPointer();
    GameDataObserve* survival = data->getGameData(eInternalData_SurvivalInfo);
    GameDataObserve* characters = data->getGameData(eInternalData_CharacterInfo);
    // These messages live on the stack and go directly to a table, which deals with them before
    // the call returns, so no frame is needed between the steps. The order counts: the run has to
    // be started before an opponent is drawn for it.
    SI_Message started(0);
    started.code = 0x20002;
    survival->processObserve(&started);
    SI_CharacterSelect select(0);
    select.name = "IronWarrior";
    characters->processObserve(&select);
    SI_StageUIInfo stage(0);
    survival->processObserve(&stage);
    // The drawn name is what the centre's opponent is compared with later, so an empty one would
    // make the test worthless.
    ASSERT_FALSE(stage.opponentName.empty());

    auto* made = start(new CP_SurviverBattleCenterControl());
    // This centre is not scripted and asks the real data pool, whose answers may take more than
    // the single frame that start() steps.
    ASSERT_TRUE(game->runUntil([&] { return loaded.count > 0; }, kFramesPerSecond)) << "never loaded";
    EXPECT_EQ(loaded.count, 1);
    EXPECT_FALSE(loadFailureShown());
    EXPECT_EQ(made->getMyData()->name, "IronWarrior");
    EXPECT_EQ(made->getOtherData()->name, stage.opponentName);
    EXPECT_EQ(made->getBattleCount(), stage.stageNumber);
    // The survival table is a StageInfo, and its round time for this mode must be the time the AI
    // runs.
    const RoundDataInfo* rounds = static_cast<StageInfo*>(survival)->getRoundData(StageInfo::MODE_SURVIVAL);
    ASSERT_NE(rounds, nullptr);
    EXPECT_FLOAT_EQ(made->getAI().getRunSeconds(), rounds->roundTime);
}

TEST_F(BattleCenterTest, TheDataPoolsOwnAnswerWithoutABattleAlsoEndsInTheFailure)
{
    // At the main menu no mode has a battle running: the tables name no opponent.
    start(new CP_SurviverBattleCenterControl());
    expectLoadFailureLeadsToTheMenu(*game);
    EXPECT_EQ(loaded.count, 0);

    // Nor can the battle control set the fight up.
    auto* battle = new CP_BattleControl();
    RegistryExcute::resetCallFuctor(RegistryCallFunctor::createFunctor(&loaded, nullptr, nullptr, &Loaded::reciverLoaded),
                                    battle);
    SI_GameCommandProcess::addGameCommand(battle);
    expectLoadFailureLeadsToTheMenu(*game);
    EXPECT_EQ(loaded.count, 0);
}

TEST_F(BattleCenterTest, AMultiplayerBattleHasNoSecondPlayerAndEndsInTheFailure)
{
    // Not scripted: with no second player to be had, it must take the same way out as a battle
    // without characters.
    start(new CP_MultiplayerBattleCenterControl());
    expectLoadFailureLeadsToTheMenu(*game);
    EXPECT_EQ(loaded.count, 0);
}

class BattleCenterPictureTest : public BattleCenterTest {
protected:
    // Set in the constructor because the test framework runs SetUp() after it, and SetUp() passes
    // the flag to the launch.
    BattleCenterPictureTest() { offscreen = true; }
};

TEST_F(BattleCenterPictureTest, TheLoadFailureBoxStandsInTheMiddleOfTheScreen)
{
    // Taken before the centre starts, as the picture to compare with.
    const std::unique_ptr<gfx::Image> before = game->captureFrame();
    ASSERT_NE(before, nullptr);
    start(new CP_MultiplayerBattleCenterControl());
    ASSERT_TRUE(game->runUntilScreen(MessageBoxConfirm::kScreenID, 2 * kFramesPerSecond));
    // Waits another second after the box first appears, so that the picture shows it at rest.
    game->stepFrames(kFramesPerSecond);
    const std::unique_ptr<gfx::Image> shown = game->captureFrame();
    ASSERT_NE(shown, nullptr);
    keepPicture(*shown, "battle_load_failure.png");
    const gfx::Size screen = gfx::Director::getInstance()->getWinSize();
    const gfx::Point middle(screen.width * 0.5f, screen.height * 0.5f);
    // Compares a single pixel, the one at half the width and half the height of the screen: it
    // must change once the box lies over it.
    EXPECT_NE(pixelAt(*before, middle), pixelAt(*shown, middle)) << "the card covers the middle";
}

} // namespace
} // namespace qv::test
