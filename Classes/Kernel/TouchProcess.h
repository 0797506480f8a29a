#pragma once

#include "Kernel/CommandObserve.h"
#include "Kernel/GfxTouch.h"

namespace qv {

class SI_TouchInfo;

// Turns the engine's touches into touch messages in layout coordinates and posts them to the
// command pool, whose command observer offers them to the processes (and, unconsumed, to the
// scene pool). Observer 1 of GameCommandPool, which owns it; main thread only.
//
// It counts the touches down: a began raises the count (to at least 1), an ended lowers it after
// its message (not below 0), a cancel lowers it with no message (and is not clamped; the next
// began is). One touch down gives single-touch phases, more give multi-touch phases.
class TouchProcess : public GfxTouch, public CommandObserve {
public:
    static constexpr int kObserveID = 1;

    TouchProcess();

    // The next touch identifier: the first is 101.
    int makeID() { return ++lastTouchID; }

    void touchesBegan(const gfx::TouchSet& touches) override;
    void touchesMoved(const gfx::TouchSet& touches) override;
    void touchesEnded(const gfx::TouchSet& touches) override;
    void touchesCancelled(const gfx::TouchSet& touches) override;

    // Keeps the offsets of a screen message (kind 11) and consumes it; ignores everything else.
    void processObserve(SubjectInfo* info) override;
    int updateObserve(float) override { return 0; }

    int getTouchesDown() const { return touchesDown; }
    int getScreenXOffset() const { return screenXOffset; }
    int getScreenYOffset() const { return screenYOffset; }

protected:
    // An engine object: it ends when its last reference goes (its pool releases it).
    ~TouchProcess() override = default;

private:
    // A message of the single phase (one touch down) or the multi phase (several) for the set.
    SI_TouchInfo* makeTouchInfo(const gfx::TouchSet& touches, int singlePhase, int multiPhase);
    void postTouchInfo(SI_TouchInfo* touch);

    int screenXOffset = 0;
    int screenYOffset = 0;
    int lastTouchID = 100;
    int touchesDown = 0;
};

} // namespace qv
