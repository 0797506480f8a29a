#pragma once

namespace gfx {

class Scheduler;

// Something the scheduler calls once a frame (nodes, and the game's per-frame processes). An
// object leaves the scheduler by itself when it is destroyed, so the scheduler never calls a
// freed object; the scheduler does not own what it calls.
class Updatable {
public:
    virtual void update(float dt) = 0;

protected:
    Updatable() = default;
    Updatable(const Updatable&) = delete;
    Updatable& operator=(const Updatable&) = delete;
    virtual ~Updatable();

    // Leaves the scheduler that has this object, if any; the destructor does the same. For
    // objects that stop their per-frame update before they end.
    void leaveScheduler();

private:
    friend class Scheduler;
    Scheduler* mScheduler = nullptr; // the scheduler that has this object, or null
};

} // namespace gfx
