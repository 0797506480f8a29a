/*
 * Cycles invokers from the free list, through the pending list, and back once their command is
 * detached.
 */
#include "Kernel/CommandRevicver.h"

namespace qv {

void CommandRevicver::pushCommand(Command* command)
{
    CommandInvoker* invoker = pop();
    invoker->attachCommand(command);
    useList().insertData(invoker);
}

CommandInvoker* CommandRevicver::popPendingInvoker()
{
    return useList().pop();
}

void CommandRevicver::returnPendingInvoker(CommandInvoker* invoker)
{
    // Index 0 is the front, so the returned command keeps its turn.
    useList().insertData(0, invoker);
}

void CommandRevicver::returnIdleInvoker(CommandInvoker* invoker)
{
    push(invoker);
}

} // namespace qv
