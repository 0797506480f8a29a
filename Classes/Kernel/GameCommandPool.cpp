/*
 * Updates two observers each frame, then delivers messages. Both steps depend on one pause flag,
 * which the messages themselves switch. A pause taken during delivery therefore stops touches at
 * once, but the observer updates only from the next frame.
 */
#include "Kernel/GameCommandPool.h"

#include "Kernel/CommandProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/TouchProcess.h"

namespace qv {

GameCommandPool::GameCommandPool()
{
    initGameCommandPoolProcess();
}

GameCommandPool::~GameCommandPool()
{
    destroyGameCommandPoolProcess();
}

void GameCommandPool::initGameCommandPoolProcess()
{
    paused = false;
    touchProcess = new TouchProcess();
    attachObserve(TouchProcess::kObserveID, touchProcess);
    commandProcess = new CommandProcess();
    attachObserve(CommandProcess::kObserveID, commandProcess);
}

void GameCommandPool::destroyGameCommandPoolProcess()
{
    // The observer map deletes both processes here, so the pointers to them are cleared right
    // after.
    destroySubjectProcess();
    touchProcess = nullptr;
    commandProcess = nullptr;
}

void GameCommandPool::threadProcessUpdate(float dt)
{
    // Only the updates stop: without message delivery the resume notice could never clear the
    // flag.
    if (!paused) {
        updateObserves(dt);
    }
    processSubjectInfo(dt);
}

void GameCommandPool::processSubject(SubjectInfo* info)
{
    if (info->kind == SI_Message::kKind) {
        const int code = messageCast<SI_Message>(info)->code;
        if (code == kPauseCode) {
            paused = true;
        } else if (code == kResumeCode) {
            paused = false;
        }
        return;
    }
    if (paused && info->kind == SI_TouchInfo::kKind) {
        return;
    }
    GfxSubjectProcess::processSubject(info);
}

void GameCommandPool::eraseCommandSource(GameCommandProcess* p)
{
    // Null once the pool has been torn down, when no list is left to clear.
    if (commandProcess != nullptr) {
        commandProcess->eraseCommandSource(p);
    }
}

bool GameCommandPool::sendSubjectInfo(SubjectInfoRegistry* info)
{
    return SubjectInfoPool::postSubjectInfo(getPointer(), info);
}

} // namespace qv
