#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace qv {

// A frame timer: each `updateTime()` measures the time since the previous one. Readings come from
// a monotonic clock, so setting the device's clock neither stretches nor reverses a frame; an
// interval is never negative, and a failed reading (or the first one) gives 0.
class Time {
public:
    // Reads a clock in microseconds; false when the clock cannot be read.
    using ClockSource = std::function<bool(std::int64_t& microseconds)>;

    Time();
    // Measures with `source` instead of the monotonic clock (tests drive it by hand).
    explicit Time(ClockSource source);
    virtual ~Time() = default;

    virtual void init();
    virtual void updateTime();

    // The last measured interval in seconds.
    float getInterval() const { return mInterval; }

    static bool readMonotonicClock(std::int64_t& microseconds);

private:
    ClockSource mClockSource;
    float mInterval = 0.0f;
    std::optional<std::int64_t> mPreviousTime;  // microseconds of the previous reading
};

} // namespace qv
