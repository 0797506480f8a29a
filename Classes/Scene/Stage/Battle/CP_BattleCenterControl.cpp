/*
 * Steers a battle by turning each command code it hears into orders for the other processes and
 * notices for the current scene. A round runs in a circle: the next-round order, then the ready
 * codes once the board rests, then the match start once the stage has slid in, then the
 * round-ready codes once the fight is over. A win or lose code only records the result and tells
 * the scene; the clean-up waits for the leave code. The loaded callback is separate from this
 * circle and is settled once, by success or by failure.
 */
#include "Scene/Stage/Battle/CP_BattleCenterControl.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/GameScenePool.h"
#include "Scene/SI_GameUIInfo.h"
#include "Scene/Global/Resource/CP_BattleLoadFailure.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"

namespace qv {

namespace {

// Every process of a battle, in the order they are taken away when it ends (the centre itself
// among them).
constexpr int kBattleProcessKinds[] = {0x40013, 0x4000E, 0x40001, 0x40002, 0x40009, 0x40007,
                                       0x40008, 0x40003, 0x40004, 0x40005, 0x40006, 0x4000C,
                                       0x4000A, 0x4000B, 0x4000D, 0x4000F, 0x40000};

} // namespace

// The init call below is virtual, but during construction it resolves to this class's version, so
// a mode's override does not run from here. The same holds for the destroy call in the destructor.
CP_BattleCenterControl::CP_BattleCenterControl(int mode) : GameCommandProcess(kKind, kFlagNone, 6), mode(mode)
{
    initBattleCenter();
}

CP_BattleCenterControl::~CP_BattleCenterControl()
{
    destroyBattleCenter();
}

void CP_BattleCenterControl::initBattleCenter()
{
    result = kResultNone;
    roundCount = 0;
    loaded = false;
    left = false;
}

void CP_BattleCenterControl::destroyBattleCenter()
{
    // A loaded callback that never ran goes with the centre.
    setFunctor(nullptr);
}

void CP_BattleCenterControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    const auto& command = messageCast<const SI_CommandProcess>(*info);
    switch (command.code) {
    // The code decides which derived message this is, so the cast to the block message is valid
    // only inside this case.
    case SI_SlotToBarControl::kCode:
        forwardToMyBar(messageCast<const SI_SlotToBarControl>(command));
        break;
    case kCodeRoundStart:
        requestRoundStart();
        break;
    case kCodeBoardStopped:
        requestBattleReady();
        break;
    case kCodeFightStart:
        requestBattleStart();
        break;
    case kCodeFightOver:
        requestRoundReady();
        break;
    case kCodeWinFinished:
        result = kResultWon;
        sendSceneCode(kSceneWon);
        break;
    case kCodeLoseFinished:
        result = kResultLost;
        sendSceneCode(kSceneLost);
        break;
    case kCodeLeave:
        leaveBattle();
        break;
    default:
        commandDispatch(command);
        break;
    }
}

void CP_BattleCenterControl::requestRoundStart()
{
    sendCode(kCodeNextRound, kRoundControlKind);
    // Counts the starts that pass through here. After a fight the battle control sends its
    // next-round code to the round control directly.
    ++roundCount;
}

void CP_BattleCenterControl::requestBattleReady()
{
    for (const int kind : {kBoardKind, kUIManagerKind, kBattleControlKind, kCheatBlockKind}) {
        sendCode(kCodeBattleReady, kind);
    }
}

void CP_BattleCenterControl::requestBattleStart()
{
    sendCode(kCodeMatchStart, kMatchControlKind);
    sendSceneCode(kSceneFightStart);
}

void CP_BattleCenterControl::requestRoundReady()
{
    for (const int kind : {kBattleControlKind, kUIManagerKind, kBoardKind, kCheatBlockKind}) {
        sendCode(kCodeRoundReady, kind);
    }
    sendSceneCode(kSceneFightOver);
}

void CP_BattleCenterControl::requestWin()
{
    removeBattleProcesses();
}

void CP_BattleCenterControl::requestLose()
{
    removeBattleProcesses();
}

void CP_BattleCenterControl::removeBattleProcesses()
{
    for (const int kind : kBattleProcessKinds) {
        // The centre's own kind, 0x4000E, is second in the list, yet the rest of the loop, the
        // resume message and then `leaveWon` or `leaveLost` still use this object. Removal
        // therefore has to be a request carried out later, not a deletion on the spot.
        SI_GameCommandKindProcess::removeGameCommand(kind);
    }
    // A battle left from a pause menu leaves the command pool paused: it runs again.
    auto* resume = new SI_Message(getRegisterID());
    resume->code = GameCommandPool::kResumeCode;
    GameCommandPool::sendSubjectInfo(resume);
}

void CP_BattleCenterControl::leaveBattle()
{
    // Before the result is known there is nothing to leave; after the first leave the battle's
    // processes are already on their way out.
    if (result == kResultNone || left) {
        return;
    }
    // Set before the clean-up, so a second leave code cannot remove the processes or lead on
    // twice.
    left = true;
    if (result == kResultWon) {
        requestWin();
        leaveWon();
    } else {
        requestLose();
        leaveLost();
    }
}

void CP_BattleCenterControl::loadFinish()
{
    if (loaded) {
        return;
    }
    // Set before the callback runs, so a call to `loadFinish` from inside the callback returns at
    // the check above. After `loadFail` the callback is already gone, and a late finish would only
    // set the flag.
    loaded = true;
    if (getFunctor() != nullptr) {
        registryExcute();
        setFunctor(nullptr);
    }
}

void CP_BattleCenterControl::loadFail()
{
    setFunctor(nullptr);
    CP_BattleLoadFailure::show();
}

void CP_BattleCenterControl::forwardToMyBar(const SI_SlotToBarControl& earned) const
{
    // The bar gets a new message with its own kind as the address and the centre as the sender;
    // type, count and focus are copied unchanged, so three earned blocks arrive as one message
    // with count 3.
    auto* blocks = new SI_SlotToBarControl(getRegisterID());
    blocks->commandKind = kMyBarKind;
    blocks->blockType = earned.blockType;
    blocks->count = earned.count;
    blocks->focus = earned.focus;
    GameCommandPool::sendSubjectInfo(blocks);
}

void CP_BattleCenterControl::showVersusScreen() const
{
    SI_GameUIInfo::requestUI(kVersusScreen, true, getRegisterID());
    SI_GameUIInfo::requestUI(kBattleScreen, false, getRegisterID());
}

void CP_BattleCenterControl::sendCode(int code, int commandKind) const
{
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

void CP_BattleCenterControl::sendSceneCode(int code) const
{
    auto* notice = new SI_Message(getRegisterID());
    notice->code = code;
    // The scene pool is looked up at each send. Scene codes share numbers with command codes, for
    // example 0x4001C is both `kSceneFightStart` and `kCodeBoardStopped`; the receiver and the
    // message type keep them apart.
    SubjectInfoPool::postSubjectInfo(GameScenePool::vObject.load(), notice);
}

} // namespace qv
