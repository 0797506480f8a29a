/*
 * Carries one process pointer to the command pool together with the code that decides who must
 * delete it. The static requests all go through sendGameCommand, which fills a pooled message and
 * posts it. Ownership is worked out from the current code whenever the pointer is replaced or the
 * message dies, so code and pointer have to change in the right order.
 */
#include "Kernel/SI_GameCommandProcess.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"

#include <utility>

namespace qv {

SI_GameCommandProcess::SI_GameCommandProcess(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

SI_GameCommandProcess::~SI_GameCommandProcess()
{
    deleteOwnedGameCommand();
}

void SI_GameCommandProcess::fromClone(SubjectInfo* other)
{
    if (auto* message = messageAs<SI_GameCommandProcess>(other)) {
        // Not through setGameCommand: a process named by a remove, succeed or cancel may have
        // gone, so only the id recorded with it is read.
        deleteOwnedGameCommand();
        // The old process must be dealt with before this line: if an add (1) took over a remove
        // (2) first, the message would no longer count as owner and its process would leak.
        code = message->code;
        // Read before takeGameCommand, which resets the other message's id to 0.
        commandID = message->commandID;
        process = message->takeGameCommand();
    }
}

void SI_GameCommandProcess::setGameCommand(int requestCode, GameCommandProcess* p)
{
    deleteOwnedGameCommand();
    code = requestCode;
    process = p;
    // Reads the process itself, so a non-null p must still be alive here.
    commandID = p != nullptr ? p->commandID : 0;
}

GameCommandProcess* SI_GameCommandProcess::takeGameCommand()
{
    commandID = 0;
    return std::exchange(process, nullptr);
}

void SI_GameCommandProcess::deleteOwnedGameCommand()
{
    if (process != nullptr && ownsGameCommand()) {
        // The pointer is cleared before the deletion starts, so the message never holds a process
        // that is being deleted.
        takeGameCommand()->deleteCommandSource();
    }
}

bool SI_GameCommandProcess::sendGameCommand(int requestCode, GameCommandProcess* p)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    auto* message = messages != nullptr ? messageCast<SI_GameCommandProcess>(messages->createRegistrySubjectInfo(kKind, 0)) : nullptr;
    if (message == nullptr) {
        // The game is shutting down: a process handed over for adding still ends.
        if (p != nullptr && isOwningCode(requestCode)) {
            p->deleteCommandSource();
        }
        return false;
    }
    message->setGameCommand(requestCode, p);
    return GameCommandPool::sendSubjectInfo(message);
}

bool SI_GameCommandProcess::addGameCommand(GameCommandProcess* p)
{
    return sendGameCommand(kAdd, p);
}

bool SI_GameCommandProcess::removeGameCommand(GameCommandProcess* p)
{
    return sendGameCommand(kRemove, p);
}

bool SI_GameCommandProcess::successGameCommand(GameCommandProcess* p)
{
    return sendGameCommand(kSuccess, p);
}

bool SI_GameCommandProcess::cancelGameCommand(GameCommandProcess* p)
{
    return sendGameCommand(kCancel, p);
}

bool SI_GameCommandProcess::allClearGameCommand()
{
    return sendGameCommand(kCancelAll, nullptr);
}

} // namespace qv
