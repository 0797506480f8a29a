#pragma once

#include "Kernel/CommandInvoker.h"
#include "Kernel/Queue.h"

namespace qv {

// The command queue: idle invokers in the recycled free list (100 to start, refilled 20 at a
// time), pending ones, each holding a command, in the order they were pushed. The job pool runs
// the pending commands and gives the invokers back. Not thread-safe: its owner locks it.
class CommandRevicver : public Queue<CommandInvoker> {
public:
    explicit CommandRevicver(int capacity) : Queue(capacity) {}

    // Appends `command` (owned by its invoker from now on) to the pending list, in an idle
    // invoker.
    void pushCommand(Command* command);
    // Takes the first pending invoker, or null when none is pending.
    CommandInvoker* popPendingInvoker();
    // Puts an invoker back at the front of the pending list (it could not be run yet).
    void returnPendingInvoker(CommandInvoker* invoker);
    // Returns an invoker whose command has been detached to the free list.
    void returnIdleInvoker(CommandInvoker* invoker);

    bool isPendingEmpty() { return useList().empty(); }
    int getPendingCount() { return static_cast<int>(useList().size()); }

protected:
    CommandInvoker* createEntity() override { return new CommandInvoker(); }
};

} // namespace qv
