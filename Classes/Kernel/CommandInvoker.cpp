/*
 * Holds the command in a unique pointer, so replacing it or destroying the invoker deletes it;
 * only detaching lets it live on.
 */
#include "Kernel/CommandInvoker.h"

namespace qv {

CommandInvoker::~CommandInvoker()
{
    destroyCommandInvoker();
}

void CommandInvoker::destroyCommandInvoker()
{
    mCommand.reset();
}

void CommandInvoker::attachCommand(Command* command)
{
    mCommand.reset(command);
}

Command* CommandInvoker::detachCommand()
{
    return mCommand.release();
}

void CommandInvoker::excute()
{
    if (mCommand != nullptr) {
        mCommand->excute();
    }
}

} // namespace qv
