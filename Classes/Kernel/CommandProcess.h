#pragma once

#include "Kernel/CommandObserve.h"
#include "Kernel/GameCommandProcessPool.h"

namespace qv {

class SI_CommandProcess;
class SI_GameCommandKindProcess;
class SI_GameCommandProcess;
class SI_TouchInfo;

// Observer 2 of the command pool: it holds the command processes, updates them every unpaused
// frame from the most to the least important, and routes the pool's messages to them: life-cycle
// requests, kind requests, targeted command messages, touches and everything else. Owned by
// GameCommandPool; main thread only.
class CommandProcess : public CommandObserve, public GameCommandProcessPool {
public:
    static constexpr int kObserveID = 2;

    CommandProcess() : CommandObserve(kObserveID) { initCommandProcess(); }
    ~CommandProcess() override { destroyCommandProcess(); }

    virtual void initCommandProcess() {}
    virtual void destroyCommandProcess() {}

    void processObserve(SubjectInfo* info) override;
    // Updates the processes in order; stops after an exclusive one, or one that answers non-zero,
    // and then answers 1.
    int updateObserve(float dt) override;

private:
    void processTouch(SI_TouchInfo* touch);
    void processGameCommand(SI_GameCommandProcess* request);
    void processGameCommandKind(SI_GameCommandKindProcess* request);
    void processCommand(SI_CommandProcess* message);
    // Offers `info` to each process of `processes` in order until one marks it handled.
    static void dispatchUntilHandled(const CommandSourceList& processes, SubjectInfo* info);
    // The request's process when it is still in this pool (the same process, not another one made
    // at its address since), or null.
    GameCommandProcess* findRequested(const SI_GameCommandProcess* request) const;
};

} // namespace qv
