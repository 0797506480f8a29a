#pragma once

#include <vector>

namespace gfx {

class Updatable;

// Calls `update(dt)` of its targets once a frame, in the order they were scheduled. A paused
// target keeps its place and is skipped. Targets are borrowed: each one leaves by itself when it
// is destroyed. Targets scheduled during a pass get their first call in the next one; a target
// unscheduled during a pass is not called again. Owned by the director; main thread only.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Adds `target` at the end of the order; a target already scheduled keeps its place and
    // takes the new paused state.
    void scheduleUpdate(Updatable* target, bool paused = false);
    void unscheduleUpdate(Updatable* target);
    bool isScheduled(const Updatable* target) const;

    void pauseTarget(Updatable* target);
    void resumeTarget(Updatable* target);
    bool isTargetPaused(const Updatable* target) const;

    // One pass over the targets.
    void update(float dt);

private:
    struct Entry {
        Updatable* target; // null once unscheduled during a pass
        bool paused;
    };

    Entry* find(const Updatable* target);
    const Entry* find(const Updatable* target) const;
    void setPaused(Updatable* target, bool paused);

    std::vector<Entry> mEntries;
    bool mUpdating = false;
};

} // namespace gfx
