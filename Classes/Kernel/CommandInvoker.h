#pragma once

#include "Kernel/Command.h"

#include <memory>

namespace qv {

// A slot of the command queue that holds one command (owned) until it is run or detached. Idle
// invokers wait in the queue's free list and are reused.
class CommandInvoker {
public:
    CommandInvoker() { initCommandInvoker(); }
    CommandInvoker(const CommandInvoker&) = delete;
    CommandInvoker& operator=(const CommandInvoker&) = delete;
    ~CommandInvoker();

    void initCommandInvoker() {}
    // Deletes the command it holds.
    void destroyCommandInvoker();

    // Takes `command` (owned), deleting the one held before.
    void attachCommand(Command* command);
    // Hands the command to the caller; the invoker is idle afterwards.
    Command* detachCommand();
    Command* getCommand() const { return mCommand.get(); }

    // Runs the command, if any.
    void excute();

private:
    std::unique_ptr<Command> mCommand;
};

} // namespace qv
