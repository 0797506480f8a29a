/*
 * Keeps the targets in one ordered vector and mirrors membership in each target's mScheduler, so
 * either side can end the link. During a pass, removal only nulls the entry and the erase waits
 * until the loop is over, which keeps the indices steady.
 */
#include "Engine/Base/Scheduler.h"

#include "Engine/Base/Updatable.h"

#include <algorithm>

namespace gfx {

Scheduler::~Scheduler()
{
    // These targets outlive the scheduler; without this, their destructors would call into a freed
    // object.
    for (Entry& entry : mEntries) {
        if (entry.target != nullptr) {
            entry.target->mScheduler = nullptr;
        }
    }
}

void Scheduler::scheduleUpdate(Updatable* target, bool paused)
{
    if (Entry* entry = find(target)) {
        entry->paused = paused;
        return;
    }
    // A target has a single back pointer, so it must leave its old scheduler before joining this
    // one.
    if (target->mScheduler != nullptr && target->mScheduler != this) {
        target->mScheduler->unscheduleUpdate(target);
    }
    // A target unscheduled and scheduled again within one pass gets a new entry here and loses its
    // old place.
    mEntries.push_back({target, paused});
    target->mScheduler = this;
}

void Scheduler::unscheduleUpdate(Updatable* target)
{
    Entry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    target->mScheduler = nullptr;
    if (mUpdating) {
        entry->target = nullptr; // compacted when the pass ends
    } else {
        mEntries.erase(mEntries.begin() + (entry - mEntries.data()));
    }
}

bool Scheduler::isScheduled(const Updatable* target) const
{
    return find(target) != nullptr;
}

void Scheduler::pauseTarget(Updatable* target)
{
    setPaused(target, true);
}

void Scheduler::resumeTarget(Updatable* target)
{
    setPaused(target, false);
}

bool Scheduler::isTargetPaused(const Updatable* target) const
{
    const Entry* entry = find(target);
    return entry != nullptr && entry->paused;
}

void Scheduler::update(float dt)
{
    mUpdating = true;
    // Fixed before the loop: with 3 entries, a target added during the pass lands at index 3 and
    // waits for the next one.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed, not iterated: targets scheduled by an update grow the vector.
        const Entry entry = mEntries[i];
        // Read afresh at each index, so a target that an earlier one paused or unscheduled is
        // skipped in this same pass.
        if (entry.target != nullptr && !entry.paused) {
            entry.target->update(dt);
        }
    }
    mUpdating = false;
    std::erase_if(mEntries, [](const Entry& entry) { return entry.target == nullptr; });
}

Scheduler::Entry* Scheduler::find(const Updatable* target)
{
    auto it = std::find_if(mEntries.begin(), mEntries.end(),
                           [target](const Entry& entry) { return entry.target == target; });
    return it == mEntries.end() ? nullptr : &*it;
}

const Scheduler::Entry* Scheduler::find(const Updatable* target) const
{
    return const_cast<Scheduler*>(this)->find(target);
}

void Scheduler::setPaused(Updatable* target, bool paused)
{
    if (Entry* entry = find(target)) {
        entry->paused = paused;
    }
}

} // namespace gfx
