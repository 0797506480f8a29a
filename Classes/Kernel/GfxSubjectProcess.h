#pragma once

#include "Kernel/GfxProcess.h"
#include "Kernel/SubjectRegistry.h"
#include "Kernel/ThreadControl.h"

namespace qv {

// A message pool driven by the engine's frame: once per frame its observers are updated and its
// messages are delivered, on the main thread. The game's scene and command pools are built on
// it. Its own lock (the ThreadControl) serialises changes of the observers with the walks over
// them; the message queues have the dispatcher's locks.
class GfxSubjectProcess : public ThreadControl, public SubjectRegistry, public GfxProcess {
public:
    virtual void initSubjectProcess() {}
    virtual void destroySubjectProcess();

    // The engine's frame tick: `threadProcessUpdate(dt)`.
    void update(float dt) override;
    // The observer step (each observer's `updateObserve` in ascending identifier order, up to the
    // first non-zero result), then one message pass.
    virtual void threadProcessUpdate(float dt);

    void attachObserve(int observeID, Observe* observe) override;
    void dettachObserve(int observeID) override;
    void dettachObserve(Observe* observe) override;
    void removeObserve(int observeID) override;
    void removeObserve(Observe* observe) override;
    Observe* getObserve(int observeID) override;
    void processSubject(SubjectInfo* info) override;

protected:
    GfxSubjectProcess() = default;
    ~GfxSubjectProcess() override;

    // The observer step of `threadProcessUpdate`.
    void updateObserves(float dt);
};

} // namespace qv
