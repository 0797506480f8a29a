/*
 * Drives the pool's command processes: the frame update walks them in list order, and each
 * incoming message is routed by its kind to one handler. Remove, success and cancel requests look
 * their process up in the pool before touching it, kind requests act on one group, and command
 * messages, touches and other kinds are offered to processes in turn. The message walks go over a
 * snapshot, because the calls they make may change the pool, while the update walks the live list
 * by index.
 */
#include "Kernel/CommandProcess.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/TouchDispacher.h"

#include <vector>

namespace qv {

namespace {

// The processes of a list as they are now: the calls made while walking it may change the list.
std::vector<GameCommandProcess*> snapshot(const CommandSourceList& processes)
{
    return std::vector<GameCommandProcess*>(processes.begin(), processes.end());
}

} // namespace

int CommandProcess::updateObserve(float dt)
{
    // Processes change the pool only through messages, so the list stays as it is during the walk.
    for (std::size_t i = 0; i < size(); ++i) {
        GameCommandProcess* p = getData(static_cast<int>(i));
        // The update comes first, so an exclusive process still gets its own frame before it
        // blocks the rest. With A, B (exclusive) and C in the list, A and B are updated, C is not,
        // and the answer is 1.
        if (p->updateCommandSource(dt) != 0 || p->isExclusive()) {
            return 1;
        }
    }
    return 0;
}

void CommandProcess::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_TouchInfo::kKind:
        processTouch(messageCast<SI_TouchInfo>(info));
        break;
    case SI_GameCommandProcess::kKind:
        processGameCommand(messageCast<SI_GameCommandProcess>(info));
        break;
    case SI_GameCommandKindProcess::kKind:
        processGameCommandKind(messageCast<SI_GameCommandKindProcess>(info));
        break;
    case SI_CommandProcess::kKind:
        processCommand(messageCast<SI_CommandProcess>(info));
        break;
    default:
        dispatchUntilHandled(*this, info);
        break;
    }
}

void CommandProcess::processTouch(SI_TouchInfo* touch)
{
    for (GameCommandProcess* p : snapshot(*this)) {
        TouchDispacher(p, touch);
        // An exclusive process ends the touch even when it did not react to it, so neither the
        // processes after it nor the scene pool see it.
        if (p->isExclusive()) {
            touch->successMsg();
        }
        if (touch->handled) {
            return;
        }
    }
    // Nobody took it: a copy takes the touch over to the scene pool, where the scenes' layers get
    // their chance, and this message ends here.
    if (SubjectInfoPool* messages = SubjectInfoPool::getPointer()) {
        auto* copy = messageCast<SI_TouchInfo>(messages->createRegistrySubjectInfo(SI_TouchInfo::kKind, 0));
        copy->fromClone(touch);
        SubjectInfoPool::postSubjectInfo(GameCommandPool::getScenePool(), copy);
    }
    // Also reached when there is no message pool: then no copy is posted and the touch just ends.
    touch->successMsg();
}

void CommandProcess::processGameCommand(SI_GameCommandProcess* request)
{
    switch (request->code) {
    case SI_GameCommandProcess::kDelete:
        // Unlike the remove case, this one does not look the process up in the pool; it takes the
        // pointer out of the request and has the process delete itself as a source.
        if (GameCommandProcess* p = request->takeGameCommand()) {
            p->deleteCommandSource();
        }
        break;
    case SI_GameCommandProcess::kAdd:
        addCommandSource(request->takeGameCommand());
        break;
    case SI_GameCommandProcess::kRemove:
        if (GameCommandProcess* p = findRequested(request)) {
            removeCommandSource(p);
        }
        break;
    case SI_GameCommandProcess::kSuccess:
        if (GameCommandProcess* p = findRequested(request)) {
            p->successCommand();
        }
        break;
    case SI_GameCommandProcess::kCancel:
        if (GameCommandProcess* p = findRequested(request)) {
            p->cancelCommand();
        }
        break;
    case SI_GameCommandProcess::kCancelAll:
        allCommandSourceCancleProcess();
        break;
    default:
        break;
    }
    // Add and delete have already taken their process. The other codes only name one, so its
    // pointer is taken out here and dropped, without deleting the process. Unknown codes end here
    // too.
    request->takeGameCommand();
    request->successMsg();
}

GameCommandProcess* CommandProcess::findRequested(const SI_GameCommandProcess* request) const
{
    GameCommandProcess* p = request->getGameCommand();
    // Only a listed process is alive, so its id may be read once the pointer is found in the list.
    if (p == nullptr || !isCommandSource(p) || p->commandID != request->getCommandID()) {
        return nullptr;
    }
    return p;
}

void CommandProcess::processGameCommandKind(SI_GameCommandKindProcess* request)
{
    const CommandSourceList* group = getKindGroup(request->commandKind);
    if (group == nullptr) {
        return;
    }
    for (GameCommandProcess* p : snapshot(*group)) {
        switch (request->code) {
        case SI_GameCommandProcess::kRemove:
            // The snapshot can still name a process that an earlier removal in this walk took out
            // of the pool.
            if (isCommandSource(p)) {
                removeCommandSource(p);
            }
            break;
        case SI_GameCommandProcess::kSuccess:
            p->successCommand();
            break;
        case SI_GameCommandProcess::kCancel:
            p->cancelCommand();
            break;
        default:
            return;
        }
    }
}

void CommandProcess::processCommand(SI_CommandProcess* message)
{
    if (message->commandKind == SI_CommandProcess::kEveryCommandKind) {
        dispatchUntilHandled(*this, message);
        return;
    }
    const CommandSourceList* group = getKindGroup(message->commandKind);
    if (group == nullptr) {
        return;
    }
    // No ids means the whole group, offered in order until one process handles the message.
    if (message->commandIDs.empty()) {
        dispatchUntilHandled(*group, message);
        return;
    }
    for (int commandID : message->commandIDs) {
        // A fresh snapshot for each id leaves out processes that the previous dispatch removed.
        // Ids {7, 3} reach process 7 first, then 3; this loop does not check the handled mark
        // between them, and an id not in the group is skipped.
        for (GameCommandProcess* p : snapshot(*group)) {
            if (p->commandID == commandID) {
                p->subjectDispatch(message);
                break;  // command ids are unique
            }
        }
    }
}

void CommandProcess::dispatchUntilHandled(const CommandSourceList& processes, SubjectInfo* info)
{
    for (GameCommandProcess* p : snapshot(processes)) {
        // Checked before each dispatch, so a message that arrives already handled reaches no
        // process.
        if (info->handled) {
            return;
        }
        p->subjectDispatch(info);
    }
}

} // namespace qv
