#pragma once

#include "Engine/Base/Ref.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"

namespace qv {

class SI_CommandProcess;
class SI_SlotToBarControl;

// Conducts one battle for the stage: starts the first round, switches between the puzzle phase
// and the fight phase when the board has stopped and when the fight is over, hears the result
// from the win or lose scene, and at the end removes every battle process and leads on to the
// next screen. The player's earned blocks pass through it on their way to the player's bar.
//
// One subclass per game mode; the stage screen makes the one of the current mode, sets its
// loaded callback (the registry callback, run once by `loadFinish`) and adds it to the command
// pool. A centre that cannot set its battle up shows the load-failure box instead
// (CP_BattleLoadFailure) and never runs the callback. An engine object (callbacks may hold it).
// Main thread only.
class CP_BattleCenterControl : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x4000E;
    enum Result : int { kResultNone = 0, kResultWon = 1, kResultLost = 2 };

    // The codes the centre hears.
    enum Code : int {
        kCodeRoundStart = 0x4001B,    // battle screen: it has entered, start the first round
        kCodeBoardStopped = 0x4001C,  // slot table: the round is over and the board at rest
        kCodeFightStart = 0x4001D,    // battle control: the fighting stage has slid in
        kCodeFightOver = 0x4002B,     // match control: both bars are played out
        kCodeWinFinished = 0x4002C,   // win scene: it has finished
        kCodeLoseFinished = 0x4002D,  // lose scene: it has finished
        kCodeLeave = 0x4002E,         // battle screen, quest screen: leave the battle
        kCodePuzzleStart = 0x40029,   // round control: the puzzle phase starts (the AI runs)
        kCodeHintGo = 0x40049,        // round control: the go signal of a puzzle phase
        kCodeHintFocus = 0x4004A,     // player's bar: a block with the focus flag came in
        kCodeHintStage = 0x4004B,     // battle control: the fighting stage starts to slide in
    };
    // What it sends, and to whom.
    enum SentCode : int {
        kCodeNextRound = 0x40028,     // to the round control
        kCodeBattleReady = 0x40026,   // to the board, UI manager, battle control, cheat blocks
        kCodeRoundReady = 0x40027,    // the same four, the battle control first
        kCodeMatchStart = 0x40025,    // to the match control
        kSceneFightStart = 0x4001C,   // to the scene pool (the battle screen shows the money)
        kSceneFightOver = 0x4001D,
        kSceneWon = 0x40019,          // to the scene pool (the battle screen shows the result)
        kSceneLost = 0x4001A,
    };
    static constexpr int kBoardKind = 0x40000;
    static constexpr int kUIManagerKind = 13;
    static constexpr int kBattleControlKind = 0x4000F;
    static constexpr int kCheatBlockKind = 0x40013;
    static constexpr int kRoundControlKind = 0x4000D;
    static constexpr int kMatchControlKind = 0x4000B;
    static constexpr int kMyBarKind = 0x40007;
    // The stage's two screens.
    static constexpr int kVersusScreen = 0x40001;
    static constexpr int kBattleScreen = 0x40002;

    ~CP_BattleCenterControl() override;

    virtual void initBattleCenter();
    // Deletes a loaded callback that never ran.
    virtual void destroyBattleCenter();

    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

    virtual void requestRoundStart();
    virtual void requestRoundReady();
    virtual void requestBattleReady();
    virtual void requestBattleStart();
    // Both remove every battle process (this centre too), then resume the command pool.
    virtual void requestWin();
    virtual void requestLose();

    int getResult() const { return result; }
    int getMode() const { return mode; }
    int getRoundCount() const { return roundCount; }
    bool isLoaded() const { return loaded; }

protected:
    explicit CP_BattleCenterControl(int mode);

    // Runs the loaded callback, once.
    void loadFinish();
    // The battle cannot be set up (the caller has logged why): the player is told and taken
    // back to the main menu; the loaded callback never runs.
    void loadFail();

    // The mode's own handling of a command code; false for a code it does not take.
    virtual bool commandDispatch(const SI_CommandProcess&) { return false; }
    // Leads on after a won or lost battle, once the battle processes are on their way out.
    virtual void leaveWon() {}
    virtual void leaveLost() {}

    // The versus screen comes back in place of the battle screen (the next fight, or a retry).
    void showVersusScreen() const;
    // A plain command code to the processes of `commandKind`.
    void sendCode(int code, int commandKind) const;
    // A notice to the current scene's screens.
    void sendSceneCode(int code) const;

private:
    void forwardToMyBar(const SI_SlotToBarControl& earned) const;
    void removeBattleProcesses();
    void leaveBattle();

    const int mode;
    int result = kResultNone;
    int roundCount = 0;
    bool loaded = false;
    bool left = false;   // the battle has been left; the centre is on its way out
};

} // namespace qv
