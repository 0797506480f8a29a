/*
 * Checks that the interval between two updates is never below zero, whether the clock runs on,
 * jumps back or can't be read. ManualClock plays a script with one reading for each updateTime()
 * call, and the last test repeats the check on the real clock.
 */
#include "Kernel/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qv {
namespace {

// A clock that the test sets by hand; a reading of -1 stands for a failed reading.
struct ManualClock {
    std::vector<std::int64_t> readings;
    std::size_t next = 0;

    Time::ClockSource source()
    {
        // The function keeps a pointer to this clock, so the clock must outlive the Time that uses
        // it. at() throws if more readings are asked for than were scripted.
        return [this](std::int64_t& microseconds) {
            const std::int64_t reading = readings.at(next++);
            if (reading < 0) {
                return false;
            }
            microseconds = reading;
            return true;
        };
    }
};

TEST(TimeTest, IntervalsAreNeverNegative)
{
    constexpr std::int64_t kHour = 3'600'000'000;
    constexpr std::int64_t kFrame = 16'000;
    const std::int64_t start = 10 * kHour;
    // The fourth reading is 16,000 microseconds after the third, giving 0.016 s although both lie
    // an hour back. The last is 16,000 after the fourth, so a failed reading leaves the earlier
    // good one as the base.
    ManualClock clock{{start, start + kFrame, start + kFrame - kHour, start + 2 * kFrame - kHour, -1,
                       start + 3 * kFrame - kHour}};
    Time time(clock.source());

    struct Step {
        const char* what;
        float expected;
    };
    const Step steps[] = {
        {"first reading", 0.0f},
        {"one frame", 0.016f},
        {"clock moved back an hour", 0.0f},
        {"one frame after the jump", 0.016f},
        {"failed reading", 0.0f},
        {"one frame after the failure", 0.016f},
    };
    for (const Step& step : steps) {
        time.updateTime();
        EXPECT_NEAR(time.getInterval(), step.expected, 1e-6) << step.what;
        EXPECT_GE(time.getInterval(), 0.0f) << step.what;
    }
}

TEST(TimeTest, TheRealClockNeverGoesBack)
{
    Time time;
    for (int i = 0; i < 1000; ++i) {
        time.updateTime();
        ASSERT_GE(time.getInterval(), 0.0f);
    }
}

} // namespace
} // namespace qv
