#pragma once

#include "Kernel/GfxTouchDispatcher.h"
#include "Kernel/Register.h"
#include "Kernel/SubjectInfo_Dispatcher.h"

#include <atomic>

namespace qv {

// A piece of gameplay with an explicit life cycle: added to the command pool by message (enter),
// updated every frame while it is in the pool, offered messages and touches in order of
// importance, asked to succeed or cancel, removed (exit), and finally deleted by the registry,
// never by itself or its creator. Processes of one kind form a group, in which a newcomer may
// replace the members that refuse to overlap with it.
//
// Main thread only. Ownership: whoever made it hands it to the pool with the add message, and
// from then on the pool's life cycle and the registry own it. A process that is an engine object
// (the battle and board processes) ends when the registry drops its reference, which an action
// may still keep for a while (docs/kernel.md).
class GameCommandProcess : public Register, public SubjectInfo_Dispatcher, public GfxTouchDispatcher {
public:
    enum Flag : int {
        kFlagNone = 1,          // what the gameplay processes pass; no effect
        kFlagExclusive = 2,     // stops the updates of every less important process, takes every touch
        kFlagSurvivor = 4,      // survives a cancel-all (and enters again after it)
    };

    // Every command id drawn so far; the first process gets 1.
    inline static std::atomic<int> gCommandID{0};

    GameCommandProcess(int kind, int flags, int important);
    ~GameCommandProcess() override;

    // Registers the process with the registry (again, after a reset).
    virtual void initCommandSourceProcess();
    // Makes sure no pool keeps the process once it ends.
    virtual void destroyCommandSourceProcess();
    // Ends the process the safe way: out of the command pool's lists if it is there (nothing is
    // called on it), then to the registry, which deletes it on a later pass.
    void deleteCommandSource();

    // One frame while the process is in an unpaused pool; non-zero stops the updates of the
    // processes after this one for this frame.
    virtual int updateCommandSource(float dt) = 0;
    virtual void enterCommandSource() {}
    virtual void exitCommandSource() {}
    // Requests to finish or give up; the process decides what to do (typically it posts its own
    // removal).
    virtual void successCommand() {}
    virtual void cancelCommand() {}
    // Whether this process may stay in its kind group when `newcomer` of the same kind is added;
    // false removes it first.
    virtual bool overlapPermission(GameCommandProcess* newcomer);

    // Messages and touches the pool offers; by default nothing is taken.
    void subjectDispatch(SubjectInfo*) override {}
    bool beginTouch(GfxSingleTouchInfo*) override { return false; }
    bool moveTouch(GfxSingleTouchInfo*) override { return false; }
    bool endTouch(GfxSingleTouchInfo*) override { return false; }
    bool beginMultiTouch(GfxMultiTouchInfo*) override { return false; }
    bool moveMultiTouch(GfxMultiTouchInfo*) override { return false; }
    bool endMultiTouch(GfxMultiTouchInfo*) override { return false; }

    bool isExclusive() const { return (flags & kFlagExclusive) != 0; }
    bool isSurvivor() const { return (flags & kFlagSurvivor) != 0; }

    const int kind;           // the process kind (same numbering as message kinds)
    const int commandID;      // unique, never reused
    int flags;
    int important;            // higher values are updated and offered messages and touches first

private:
    void leaveCommandPool();
};

} // namespace qv
