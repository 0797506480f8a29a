// The rounds of a battle: each round's caption and then its timer, the board and the AI told
// when the timer starts and ends, the red warning of the last five seconds, the digits kept to
// their sprites whatever the time, a long frame clamped, and the last round known to the match
// control.
#include "BattleTestSupport.h"

#include "Data/Messages/SI_RoundInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Battle/SI_RoundResource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace qv::test {
namespace {

// Drives a round control through captions and timers on hand-made sprites and reads the result
// from the sprites and from three probes standing in for the slot table, the slot controls and the
// battle centre. The control needs its round settings, from a mode table or from a scripted
// control, and the screen's nodes, sent as a message after it has joined the pool. A test then
// plays the caption in real frames and burns the round's seconds by calling the control directly.
// Codes sent during such direct calls are counted after the game has stepped again.
constexpr int kModeStartedCode = 0x20002;

// A round control whose round settings are the test's instead of a mode table's.
class ScriptedRoundControl : public CP_RoundControl {
public:
    // The settings are copied into the control, so the pointer handed out with the answer stays
    // good for as long as the control lives, whatever becomes of the caller's value.
    explicit ScriptedRoundControl(RoundDataInfo data) : data(data) {}

    // The answer is given within the request, so the settings are there without a frame in between
    // and without any mode having been started.
    void requestRoundInfo() override
    {
        SI_RoundInfo answer(0);
        answer.mode = data.mode;
        answer.roundData = &data;
        reciverRoundInfo(nullptr, &answer);
    }

private:
    RoundDataInfo data;
};

// Receives the round control's part of a turn's question.
class TurnRound : public RegistryCallFunctoion {
public:
    // Copies the values out, so the test can read them after the message has been dealt with. The
    // flag goes up last and is what the waiting test looks at.
    void reciverTurn(void*, void* message)
    {
        auto* turn = messageCast<SI_MatchTurnInfo>(message);
        round = turn->round;
        lastRound = turn->lastRound;
        answered = true;
    }
    // No round has this number, so a reply that was not filled in cannot pass for a real round.
    int round = -1;
    bool lastRound = false;
    bool answered = false;
};

// Builds on the plain game fixture: no fighters and no battle are needed, since the control deals
// with sprites and codes alone.
class RoundControlTest : public GameTest {
protected:
    void SetUp() override
    {
        launchToMainMenu(false);
        // Leaving here keeps the screen null, which the tear-down allows for.
        if (HasFatalFailure()) {
            return;
        }
        screen = addSceneRoot({384, 568});
        sprites.round.reset(sprite("caption_round.png", {150, 300}));
        sprites.ready.reset(sprite("caption_ready.png", {192, 300}));
        sprites.go.reset(sprite("caption_go.png", {192, 300}));
        sprites.goEffect.reset(sprite("go_fx.png", {192, 300}));
        sprites.timerRed.reset(sprite("timer_red.png", {192, 540}));
        // Tens and units share their pictures but need sprites of their own, because one digit can
        // stand in both places at once, as in 99. The timer's places at x 183 and 201 lie evenly
        // about 192, the middle of the 384 wide screen.
        for (int d = 0; d < 10; ++d) {
            sprites.roundTens[d].reset(sprite("round_digit" + std::to_string(d) + ".png", {250, 300}));
            sprites.roundUnits[d].reset(sprite("round_digit" + std::to_string(d) + ".png", {284, 300}));
            sprites.timeTens[d].reset(sprite("time_digit" + std::to_string(d) + ".png", {183, 540}));
            sprites.timeUnits[d].reset(sprite("time_digit" + std::to_string(d) + ".png", {201, 540}));
        }
        // Runs over the addresses of the three members, so the loop can both fill each one and
        // tell by its address which kind the probe has to take.
        for (CodeProbe** probe : {&slotTable, &slotControls, &centre}) {
            const int kind = probe == &slotTable      ? CP_RoundControl::kSlotTableKind
                             : probe == &slotControls ? CP_RoundControl::kSlotControlKind
                                                      : CP_RoundControl::kBattleCenterKind;
            *probe = new CodeProbe(kind);
            SI_GameCommandProcess::addGameCommand(*probe);
        }
    }

    void TearDown() override
    {
        // The screen hangs in the game's scene and is taken out while that scene is still there,
        // before the base class tears down. It is null when the launch failed.
        if (screen != nullptr) {
            screen->removeFromParent();
        }
        GameTest::TearDown();
    }

    gfx::Sprite* sprite(const std::string& picture, gfx::Point at)
    {
        gfx::Sprite* made = gfx::Sprite::create(picture);
        made->setPosition(at);
        // Sprites start hidden, so one that shows later was shown by the control.
        made->setVisible(false);
        screen->addChild(made);
        return made;
    }

    // Adds `made` (null: one that asks the mode tables), hands it the screen's nodes and lets
    // both arrive.
    void addControl(CP_RoundControl* made = nullptr)
    {
        control = made != nullptr ? made : new CP_RoundControl;
        // The control joins the pool before the nodes are sent, so that it is there to receive
        // them.
        SI_GameCommandProcess::addGameCommand(control);
        auto* resource = new SI_RoundResource(0);
        resource->screen = screen;
        // These are further references to the fixture's own sprites, so what the control does to
        // them can be read straight from the fixture.
        resource->round = sprites.round;
        resource->ready = sprites.ready;
        resource->go = sprites.go;
        resource->goEffect = sprites.goEffect;
        resource->timerRed = sprites.timerRed;
        resource->roundTens = sprites.roundTens;
        resource->roundUnits = sprites.roundUnits;
        resource->timeTens = sprites.timeTens;
        resource->timeUnits = sprites.timeUnits;
        GameCommandPool::sendSubjectInfo(resource);
        game->stepFrames(2);
    }
    // A limit of 0 stands for no limit. The mode is fixed because these tests vary the limit and
    // the time alone.
    void addControl(int roundMax, float roundTime)
    {
        addControl(new ScriptedRoundControl(RoundDataInfo{StageInfo::MODE_SURVIVAL, roundMax, roundTime}));
    }

    // The code is addressed by kind, not to one object, so a test that adds several controls in
    // turn has to remove the old one first. The frame stepped here lets the code take effect
    // before the call returns.
    void sendCode(int code)
    {
        auto* command = new SI_CommandProcess(code, 0);
        command->commandKind = CP_RoundControl::kKind;
        GameCommandPool::sendSubjectInfo(command);
        game->stepFrame();
    }

    static int count(const CodeProbe* probe, int code)
    {
        return static_cast<int>(std::count(probe->codes->begin(), probe->codes->end(), code));
    }

    // Starts a round and runs its caption until the timer runs.
    void playCaption()
    {
        // Earlier rounds have left their start codes in the list, so the wait is for one more than
        // there were: in the third round two are already there and the third ends the wait.
        // Waiting for a count above zero would return at once.
        const int started = count(centre, CP_RoundControl::kCodeAIStart);
        sendCode(CP_RoundControl::kCodeRoundStart);
        ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_RoundControl::kCodeAIStart) > started; },
                                   4 * kFramesPerSecond))
            << "the round's timer never started";
    }

    // The turn question of the match control, answered.
    TurnRound askTurn()
    {
        TurnRound answer;
        auto* turn = new SI_MatchTurnInfo(centre->getRegisterID());   // from a registered process
        // The functor holds the address of the local answer, so the reply has to come before this
        // function returns; hence the wait below. It is attached before the message goes out.
        RegistryExcute::resetCallFuctor(
            RegistryCallFunctor::createFunctor(&answer, nullptr, nullptr, &TurnRound::reciverTurn), turn);
        GameCommandPool::sendSubjectInfo(turn);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value; on a timeout
        // the caller gets the default reply and its own checks fail.
        EXPECT_TRUE(game->runUntil([&] { return answer.answered; }, kFramesPerSecond));
        return answer;
    }

    // The timer digit sprites shown now (tens, units), -1 where none is.
    std::array<int, 2> visibleTime() const
    {
        // Read from the sprites, not from the control, so it tests what the player sees. If
        // several digits of one place were visible, the highest would be reported.
        std::array<int, 2> shown{-1, -1};
        for (int d = 0; d < 10; ++d) {
            if (sprites.timeTens[d]->isVisible()) {
                shown[0] = d;
            }
            if (sprites.timeUnits[d]->isVisible()) {
                shown[1] = d;
            }
        }
        return shown;
    }

    // Runs the control's timer by hand, `seconds` in frames of 0.25 s (the pool's own frames
    // come on top only when the test steps them).
    void runTimer(float seconds)
    {
        // A quarter second is the most the control counts for one frame, so longer steps would
        // lose time. 24.5 seconds make 98 calls, and a length that is no multiple of 0.25 is
        // rounded up to the next step. The loop stops early when the round ends, which lets tests
        // ask for more time than is left.
        for (float run = 0; run < seconds && control->isTimerRunning(); run += 0.25f) {
            control->updateCommandSource(0.25f);
        }
    }

    gfx::RefPtr<gfx::Node> screen;
    // The battle screen's round sprites, children of `screen`.
    struct Sprites {
        gfx::RefPtr<gfx::Node> round;
        gfx::RefPtr<gfx::Sprite> ready, go, goEffect, timerRed;
        SI_RoundResource::Digits roundTens, roundUnits, timeTens, timeUnits;
    } sprites;
    CP_RoundControl* control = nullptr;     // owned by the command pool
    CodeProbe* slotTable = nullptr;
    CodeProbe* slotControls = nullptr;
    CodeProbe* centre = nullptr;
};

TEST_F(RoundControlTest, ARoundShowsItsCaptionThenRunsTheModesTimeAndStopsTheBoard)
{
    // Survival's own settings: no round limit, 30 seconds a round.
    auto* started = new SI_Message(0);
    started->code = kModeStartedCode;
    started->addObserveID(eInternalData_SurvivalInfo);
    InternalDataPool::vObject.load()->addSubjectInfo(started);
    game->stepFrame();
    // A plain control this time, so the settings have to come from the survival table started
    // above.
    addControl();
    ASSERT_TRUE(game->runUntil([&] { return control->getRoundData().roundTime > 0; }, kFramesPerSecond))
        << "the mode's round settings never came";
    EXPECT_EQ(control->getRoundData().roundMax, 0);
    EXPECT_FLOAT_EQ(control->getRoundData().roundTime, 30.0f);

    gfx::Sprite* ready = sprites.ready.get();
    sendCode(CP_RoundControl::kCodeRoundStart);
    EXPECT_TRUE(sprites.round->isVisible());
    ASSERT_TRUE(game->runUntil([&] { return sprites.roundUnits[1]->isVisible(); }, kFramesPerSecond));
    EXPECT_FALSE(sprites.roundTens[0]->isVisible()) << "round 1 shows one digit";
    ASSERT_TRUE(game->runUntil([&] { return ready->isVisible(); }, 2 * kFramesPerSecond));
    EXPECT_FALSE(sprites.round->isVisible());
    EXPECT_FALSE(sprites.roundUnits[1]->isVisible());
    ASSERT_TRUE(game->runUntil([&] { return sprites.go->isVisible(); }, 2 * kFramesPerSecond));
    EXPECT_FALSE(ready->isVisible());
    EXPECT_TRUE(slotControls->codes->empty()) << "the board stays locked during the caption";

    ASSERT_TRUE(game->runUntil([&] { return count(centre, CP_RoundControl::kCodeAIStart) == 1; }, 2 * kFramesPerSecond));
    // Comparing the whole list checks the order too: the caption's end is told before the AI may
    // start, and nothing else is sent to the centre.
    EXPECT_EQ(*centre->codes, (std::vector<int>{CP_RoundControl::kCodeGoEnded, CP_RoundControl::kCodeAIStart}));
    EXPECT_EQ(*slotControls->codes, std::vector<int>{CP_RoundControl::kCodeTimerStart});
    EXPECT_EQ(*slotTable->codes, std::vector<int>{CP_RoundControl::kCodeTimerStart});
    EXPECT_FALSE(sprites.go->isVisible());
    EXPECT_FALSE(sprites.goEffect->isVisible());
    game->stepFrame();
    // The elapsed time starts at -1, so the first frames have nearly 31 seconds left and show 30.
    EXPECT_EQ(visibleTime(), (std::array<int, 2>{3, 0}));

    // The round lasts its time (from the "30" of its first frame to the end of the "00").
    const int frames = 31 * kFramesPerSecond;
    // That lead of one second makes 31 seconds for a round of 30; the two frames on top leave room
    // for the code to arrive.
    ASSERT_TRUE(game->runUntil([&] { return count(slotTable, CP_RoundControl::kCodeTimerFinish) == 1; }, frames + 2));
    EXPECT_EQ(count(slotControls, CP_RoundControl::kCodeTimerFinish), 1);
    EXPECT_FALSE(control->isTimerRunning());
    EXPECT_EQ(visibleTime(), (std::array<int, 2>{-1, -1}));
    EXPECT_FALSE(sprites.timerRed->isVisible());
}

TEST_F(RoundControlTest, TheDigitsAlwaysNameOneOfTheirSprites)
{
    struct TimeCase {
        const char* name;
        float roundTime;
        float elapsed;
        std::array<int, 2> digits;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The digits are the whole seconds of round time less elapsed time, held between 0 and 99.
    // With 30 and 0.5 there are 29.5 left, shown as 29; 120 less 21.5 leaves 98.5, shown as 98.
    // The huge and undefined times are here because turning such a float into an int is undefined
    // in C++, so they have to be dealt with before the conversion.
    const TimeCase times[] = {
        {"the first frame of a 30 s round", 30.0f, -1.0f + 1.0f / 60, {3, 0}},
        {"half a second in", 30.0f, 0.5f, {2, 9}},
        {"five seconds left", 30.0f, 25.0f, {0, 5}},
        {"the last second", 30.0f, 29.5f, {0, 0}},
        {"past the end by 1.5 s", 30.0f, 31.5f, {0, 0}},
        {"far past the end", 30.0f, 1.0e9f, {0, 0}},
        {"a 120 s round at its start", 120.0f, 0.0f, {9, 9}},
        {"a 120 s round before its first frame", 120.0f, -1.0f, {9, 9}},
        {"a 120 s round with 98.5 s left", 120.0f, 21.5f, {9, 8}},
        {"an endless round", 1.0e30f, 0.0f, {9, 9}},
        {"an undefined round time", nan, 0.0f, {0, 0}},
    };
    for (const TimeCase& c : times) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CP_RoundControl::timerDigits(c.roundTime, c.elapsed), c.digits);
    }

    struct RoundCase {
        int round;
        std::array<int, 2> digits;
    };
    // Below ten the tens place stays empty instead of showing a zero. Rounds above 99 stay at 99,
    // and a negative one shows 0, so the result can index the ten sprites.
    const RoundCase rounds[] = {
        {1, {CP_RoundControl::kNoDigit, 1}}, {9, {CP_RoundControl::kNoDigit, 9}}, {10, {1, 0}},
        {42, {4, 2}},  {99, {9, 9}}, {100, {9, 9}}, {12345, {9, 9}}, {-3, {CP_RoundControl::kNoDigit, 0}},
    };
    for (const RoundCase& c : rounds) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(CP_RoundControl::roundDigits(c.round), c.digits);
    }
}

TEST_F(RoundControlTest, ALongRoundShowsNinetyNineAndRunsPastItsEndWithoutLeavingItsDigits)
{
    addControl(0, 120.0f);
    playCaption();
    game->stepFrame();
    EXPECT_EQ(visibleTime(), (std::array<int, 2>{9, 9}));
    // From about -1 the 23 seconds lead to just past 22. That leaves a little under 98 of the 120,
    // so 97 shows.
    runTimer(23.0f);
    EXPECT_EQ(visibleTime(), (std::array<int, 2>{9, 7}));
    // Far more than the round has left; the run ends with the timer.
    runTimer(200.0f);
    EXPECT_FALSE(control->isTimerRunning());
    // The end of a round sets the time back to its lead-in value, ready for the next start.
    EXPECT_FLOAT_EQ(control->getElapsed(), -1.0f);
    game->stepFrame();
    EXPECT_EQ(count(slotTable, CP_RoundControl::kCodeTimerFinish), 1);
    EXPECT_EQ(visibleTime(), (std::array<int, 2>{-1, -1}));
}

TEST_F(RoundControlTest, ALongFrameCountsAsAQuarterSecondAndTheRoundGoesOn)
{
    addControl(0, 30.0f);
    playCaption();
    game->stepFrame();
    // Puts the round near its ninth second, well away from both ends, so that the cases below can
    // neither finish it nor fall into the lead-in.
    runTimer(10.0f);
    struct Case {
        const char* name;
        float dt;
        float counted;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // All the cases together count for less than a second, so the round of 30 must still be
    // running after the last. Uncounted, the stall or the hour would end it at once. Time that
    // runs backwards or is undefined counts as nothing, since adding it would turn the clock back
    // or spoil it for good.
    const Case cases[] = {
        {"a 30 s stall", 30.0f, 0.25f},
        {"a frame of an hour", 3600.0f, 0.25f},
        {"a frame just over the clamp", 0.3f, 0.25f},
        {"an ordinary frame", 1.0f / 60, 1.0f / 60},
        {"a clock that went back", -5.0f, 0.0f},
        {"no time at all", 0.0f, 0.0f},
        {"an undefined time", nan, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The timer is not reset between cases, so each is measured from where the one before it
        // left off.
        const float before = control->getElapsed();
        control->updateCommandSource(c.dt);
        EXPECT_TRUE(control->isTimerRunning());
        EXPECT_NEAR(control->getElapsed() - before, c.counted, 1e-4f);
        const std::array<int, 2> shown = visibleTime();
        EXPECT_EQ(shown, CP_RoundControl::timerDigits(30.0f, control->getElapsed()));
    }
    // A finishing code sent by mistake would need this frame to reach the probe; without it the
    // count of zero would prove little.
    game->stepFrame();
    EXPECT_EQ(count(slotTable, CP_RoundControl::kCodeTimerFinish), 0) << "the round is still on";
}

TEST_F(RoundControlTest, TheLastFiveSecondsAreRedAndTheGlowBlinksUntilTheTimeIsUp)
{
    addControl(0, 30.0f);
    playCaption();
    // Starting from about -1, this leads to roughly 23.5 seconds elapsed with a little under 6.5
    // left, so 06 shows, the last white number.
    runTimer(24.5f);
    EXPECT_FALSE(control->isRedWarning());
    EXPECT_FALSE(sprites.timerRed->isVisible());
    const std::array<int, 2> white = visibleTime();
    ASSERT_EQ(white, (std::array<int, 2>{0, 6}));
    EXPECT_EQ(sprites.timeUnits[6]->getColor(), gfx::Color3B::WHITE);

    // Half a second more leaves just under 6, which shows as 05: the warning begins with the shown
    // five, not with exactly five seconds left.
    runTimer(0.5f);
    EXPECT_TRUE(control->isRedWarning());
    EXPECT_EQ(visibleTime(), (std::array<int, 2>{0, 5}));
    EXPECT_TRUE(sprites.timerRed->isVisible());
    EXPECT_EQ(sprites.timerRed->getZOrder(), CP_RoundControl::kRedDepth);
    EXPECT_EQ(sprites.timeUnits[5]->getColor(), gfx::Color3B(255, 0, 0));
    // The leading zero turns red as well, as both places belong to the one number.
    EXPECT_EQ(sprites.timeTens[0]->getColor(), gfx::Color3B(255, 0, 0));
    // The digit that went is back to white and full size for the next time it shows.
    EXPECT_EQ(sprites.timeUnits[6]->getColor(), gfx::Color3B::WHITE);
    EXPECT_FLOAT_EQ(sprites.timeUnits[6]->getScaleX(), 1.0f);
    // Real frames are needed here for the pulse to move on. About 5.4 seconds are left afterwards,
    // so the five is still the digit to look at.
    game->stepFrames(kFramesPerSecond / 2);
    EXPECT_GT(sprites.timeUnits[5]->getScaleX(), 1.0f) << "a red digit pulses";

    runTimer(10.0f);
    EXPECT_FALSE(control->isTimerRunning());
    EXPECT_FALSE(control->isRedWarning());
    EXPECT_FALSE(sprites.timerRed->isVisible());
    // Colour and opacity have to be put back at the end, because the next round uses the same
    // sprites.
    EXPECT_EQ(sprites.timeUnits[0]->getColor(), gfx::Color3B::WHITE);
    EXPECT_EQ(sprites.timeTens[0]->getOpacity(), 255);

    // The next round starts white again.
    playCaption();
    game->stepFrame();
    EXPECT_FALSE(control->isRedWarning());
    // The tens digit 3 belongs to the 30 that the new round opens with.
    EXPECT_EQ(sprites.timeTens[3]->getColor(), gfx::Color3B::WHITE);
}

TEST_F(RoundControlTest, TheMatchControlLearnsTheRoundAndAfterTheLastOneTheBoardHearsTheRoundsAreOver)
{
    struct Case {
        const char* name;
        int roundMax;
        int rounds;                       // rounds played
        std::vector<bool> last;           // the turn's last-round flag after each round
    };
    const Case cases[] = {
        {"three rounds", 3, 3, {false, false, true}},
        {"one round", 1, 1, {true}},
        {"no limit", 0, 4, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addControl(c.roundMax, 30.0f);
        for (int r = 1; r <= c.rounds; ++r) {
            playCaption();
            // Asked while the timer runs, so the answer is about the round being played, not the
            // one to come.
            const TurnRound turn = askTurn();
            EXPECT_EQ(turn.round, r);
            EXPECT_EQ(turn.lastRound, c.last[r - 1]) << "round " << r;
            // Longer than the 31 seconds a round of 30 can take, so the round is over when this
            // returns.
            runTimer(40.0f);
        }
        if (c.roundMax != 0) {
            // One start more than the limit allows. The number of captions so far is kept, so that
            // a further one would show as a difference after the four seconds that playCaption
            // allows for a caption.
            const int goes = count(centre, CP_RoundControl::kCodeGoEnded);
            sendCode(CP_RoundControl::kCodeRoundStart);
            game->stepFrames(4 * kFramesPerSecond);
            EXPECT_EQ(count(slotTable, CP_RoundControl::kCodeRoundsOver), 1);
            EXPECT_EQ(count(centre, CP_RoundControl::kCodeGoEnded), goes) << "no caption after the last round";
            EXPECT_FALSE(sprites.round->isVisible());
        } else {
            EXPECT_EQ(count(slotTable, CP_RoundControl::kCodeRoundsOver), 0);
        }
        // The next case brings its own control, and codes go out by kind, so this one has to be
        // gone first.
        SI_GameCommandProcess::removeGameCommand(control);
        game->stepFrame();
        // The two lists this test counts from start empty again, or the next case would find the
        // rounds already over.
        slotTable->codes->clear();
        centre->codes->clear();
    }
}

TEST_F(RoundControlTest, RoundTenAndAboveShowTwoDigits)
{
    // One second plus the lead-in makes two at most, so the three seconds run below end each round
    // and twelve of them pass quickly.
    addControl(0, 1.0f);
    for (int r = 1; r <= 12; ++r) {
        playCaption();
        runTimer(3.0f);
    }
    // Round 13's caption: its two digits drop in.
    sendCode(CP_RoundControl::kCodeRoundStart);
    // Thirteen has two different digits, so tens and units that were swapped would be noticed,
    // which round eleven would not show.
    ASSERT_TRUE(game->runUntil([&] { return sprites.roundUnits[3]->isVisible(); }, kFramesPerSecond));
    EXPECT_TRUE(sprites.roundTens[1]->isVisible());
    EXPECT_EQ(control->getShownRound(), (std::array<int, 2>{1, 3}));
}

} // namespace
} // namespace qv::test
