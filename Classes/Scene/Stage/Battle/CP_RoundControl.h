#pragma once

#include "Data/Records/RoundDataInfo.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Battle/SI_RoundResource.h"

#include <array>

namespace qv {

class SI_RoundResource;

// Runs the rounds of one battle. Each round opens with its caption ("round", the round's number,
// "ready", "go") and then runs the round timer: while it runs the board is live and the opponent's
// AI collects blocks; when it runs out the board stops and the fight phase follows. The control
// also tells the match control, in each turn's message, which round this is and whether it is the
// last one. It asks the data pool for the mode's round settings when it enters.
//
// The timer counts the frame times (each clamped to a quarter second, so a stall or the first frame
// after a pause cannot end a round at once) and shows the remaining seconds in two digits, 99 at
// most and never below 00; in the last five seconds the digits turn red and pulse and the red glow
// blinks over the timer. The round number shows one digit below 10 and 99 at most.
//
// Made by the stage screen with the battle and added to the command pool, which owns it; the
// battle centre removes it with the other battle processes. An engine object (its actions call it
// back). Main thread only.
class CP_RoundControl : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x4000D;

    // Codes this control hears and sends, and the kinds it sends them to.
    enum Code : int {
        kCodeRoundStart = 0x40028,     // in: start the next round
        kCodeRoundsOver = 0x4002A,     // to the slot table: every round has been played
        kCodeGoEnded = 0x40049,        // to the battle centre: the "go" has ended
        kCodeTimerStart = 0x4001F,     // to the slot controls and the slot table: the board is live
        kCodeAIStart = 0x40029,        // to the battle centre: start the AI
        kCodeTimerFinish = 0x40020,    // to the slot table and the slot controls: the board stops
    };
    static constexpr int kSlotTableKind = 0x40000;
    static constexpr int kSlotControlKind = 0x40002;
    static constexpr int kBattleCenterKind = 0x4000E;

    static constexpr int kDepth = 150;           // every sprite of the round
    static constexpr int kRedDepth = 200;        // the red glow while it blinks
    static constexpr int kRedSeconds = 5;        // the warning starts at this many seconds left
    static constexpr int kReadySound = 2;
    static constexpr int kGoSound = 3;
    static constexpr int kNoDigit = -1;

    CP_RoundControl();
    ~CP_RoundControl() override;

    virtual void initRoundControl();
    virtual void destroyRoundControl();

    void enterCommandSource() override;
    // Stops every action the control runs on the screen's sprites.
    void exitCommandSource() override;
    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;

    // Asks the mode tables for the fight count, the mode and its round settings.
    virtual void requestRoundInfo();
    virtual void reciverRoundInfo(void* requester, void* message);

    // The next round: its caption, then the timer; after the last round, the slot table hears that
    // every round is over.
    void requestRoundStart();
    void startTimer();
    void stopTimer();

    // The digit sprites that show `round` (tens, units): the tens are kNoDigit below 10; a round
    // of 100 or more shows 99.
    static std::array<int, 2> roundDigits(int round);
    // The digit sprites that show the seconds left of a round of `roundTime` after `elapsed`
    // seconds (tens, units), from 00 to 99.
    static std::array<int, 2> timerDigits(float roundTime, float elapsed);

    const RoundDataInfo& getRoundData() const { return roundData; }
    int getRound() const { return round; }
    // Whether the round number has reached the last round (never when rounds are unlimited).
    bool isLastRound() const;
    bool isTimerRunning() const { return timerRunning; }
    float getElapsed() const { return elapsed; }
    bool isRedWarning() const { return redWarning; }
    // The digits shown now (tens, units), kNoDigit for none.
    const std::array<int, 2>& getShownTime() const { return shownTime; }
    const std::array<int, 2>& getShownRound() const { return shownRound; }

private:
    using Digits = SI_RoundResource::Digits;

    void takeRoundResource(SI_RoundResource* resource);
    // The caption's steps, each started when the one before has played.
    void startRoundNumber();
    void endRoundNumber();
    void startGo();
    void startGoEffect();
    void endGo();
    void showTime();
    void startRedWarning();
    void hideRoundCaption();
    void hideTime();
    void sendCode(int code, int commandKind) const;

    RoundDataInfo roundData;
    int battleCount = 0;
    int mode = 0;
    int round = 0;                  // rounds started in this battle
    bool timerRunning = false;
    float elapsed = -1.0f;          // -1 while stopped
    bool redWarning = false;        // started in this round
    std::array<int, 2> shownTime{kNoDigit, kNoDigit};
    std::array<int, 2> shownRound{kNoDigit, kNoDigit};

    // The screen's nodes, kept while the control lives.
    gfx::RefPtr<gfx::Node> roundCaption;
    gfx::Point roundCaptionRest;
    gfx::RefPtr<gfx::Sprite> ready;
    gfx::RefPtr<gfx::Sprite> go;
    gfx::RefPtr<gfx::Sprite> goEffect;
    gfx::RefPtr<gfx::Sprite> timerRed;
    std::array<Digits, 2> roundSets;    // tens, units
    std::array<Digits, 2> timeSets;     // tens, units
    std::array<std::array<gfx::Point, SI_RoundResource::kDigitCount>, 2> roundRests;
};

} // namespace qv
