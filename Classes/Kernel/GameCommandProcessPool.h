#pragma once

#include "Kernel/GameCommandProcess.h"
#include "Kernel/MapWrap.h"
#include "Kernel/VectorWrap.h"

namespace qv {

// The lists of a command pool lend their processes: deletion goes through the registry.
struct BorrowedCommandSource {
    void operator()(GameCommandProcess*) const noexcept {}
};

using CommandSourceList = VectorWrap<GameCommandProcess, BorrowedCommandSource>;

// The processes of the command pool: every process ordered by importance (higher first; equal
// importance in order of arrival), and the kind groups (the processes of each kind, in order of
// arrival). The life-cycle operations are called only by the command observer while it handles a
// message, on the main thread.
class GameCommandProcessPool : public CommandSourceList {
public:
    GameCommandProcessPool() { initCommandSourcePool(); }
    ~GameCommandProcessPool() override { destroyCommandSourcePool(); }

    virtual void initCommandSourcePool() {}
    // Forgets every process and group (nothing is deleted).
    virtual void destroyCommandSourcePool();

    // Adds `p`: the members of its kind group that refuse to overlap with it are removed first,
    // then it joins its group and the ordered list and enters. A process already in the pool is
    // left as it is.
    virtual void addCommandSource(GameCommandProcess* p);
    // Exits `p`, takes it out of the pool and hands it to the registry.
    virtual void removeCommandSource(GameCommandProcess* p);
    // Takes `p` out of the pool without calling or deleting it.
    virtual void eraseCommandSource(GameCommandProcess* p);
    // Cancels and ends every process except the survivors (flag 4), which are taken out and
    // added again, so they enter once more.
    virtual void allCommandSourceCancleProcess();

    // `p` joins its kind group after the group's members have been asked to overlap with it.
    void addCommand(GameCommandProcess* p);
    // Takes `p` out of its kind group (a group left empty goes) and hands it to the registry.
    void removeCommand(GameCommandProcess* p);
    // Takes `p` out of its kind group without deleting it.
    void eraseCommand(GameCommandProcess* p);

    // The order of the list: `a` before `b` when it is more important.
    static bool commandProcessSort(const GameCommandProcess* a, const GameCommandProcess* b);

    // The kind group of `kind`, or null.
    CommandSourceList* getKindGroup(int kind) const { return kindGroups.getData(kind); }
    bool isCommandSource(const GameCommandProcess* p) const { return isExist(p); }
    // The process with `commandID`, or null.
    GameCommandProcess* getCommandSource(int commandID) const;

private:
    MapWrap<int, CommandSourceList> kindGroups;
};

} // namespace qv
