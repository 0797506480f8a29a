#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/Updatable.h"

namespace qv {

// Something the engine drives once per frame on the main thread: the per-frame pools (registry,
// scenes, command processes) and anything else that needs a frame tick. It asks the engine's
// scheduler for its update when it is made, so the pools are updated in the order start-up
// creates them, and leaves the scheduler when it ends.
//
// It is an engine object: it starts with one reference, its creator's, and ends when the last
// reference is dropped (a singleton pool drops its own at tear-down; the registry drops its
// reference when it deletes an entry, see docs/kernel.md).
class GfxProcess : public gfx::Ref, public gfx::Updatable {
public:
    // Called once per frame; nothing by default.
    void update(float dt) override;

    // Asks the scheduler of the current director to call `update` every frame (not paused).
    // Called by the constructor; calling it again schedules the object with the director of the
    // moment (tests that replace the director).
    virtual void init();
    // Stops the per-frame update. Called by the destructor.
    virtual void destroy();

protected:
    GfxProcess();
    ~GfxProcess() override;
};

} // namespace qv
