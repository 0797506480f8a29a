/*
 * Turns successive clock readings in microseconds into a frame interval in seconds.
 */
#include "Kernel/Time.h"

#include <ctime>
#include <utility>

namespace qv {

Time::Time() : Time(&Time::readMonotonicClock) {}

Time::Time(ClockSource source) : mClockSource(std::move(source))
{
    init();
}

void Time::init()
{
    mInterval = 0.0f;
    mPreviousTime.reset();
}

void Time::updateTime()
{
    std::int64_t now = 0;
    // A failed reading leaves mPreviousTime alone, so the next good interval spans the gap.
    if (!mClockSource(now)) {
        mInterval = 0.0f;
        return;
    }
    const std::int64_t elapsed = mPreviousTime ? now - *mPreviousTime : 0;
    // For example, 16,000 elapsed microseconds give 0.016; a reading that went backwards gives 0.
    mInterval = elapsed > 0 ? static_cast<float>(static_cast<double>(elapsed) / 1'000'000.0) : 0.0f;
    mPreviousTime = now;
}

bool Time::readMonotonicClock(std::int64_t& microseconds)
{
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
        return false;
    }
    microseconds = static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
    return true;
}

} // namespace qv
