#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace qv {

// The wall clock of the game's data: hearts refill and the daily reward falls due by the
// calendar, so these readings are the device's time of day, not a frame timer. Owned by the
// data pool; the game reads the real clock, tests put a fixed one in its place.
class GameClock {
public:
    virtual ~GameClock() = default;

    // Seconds since the epoch.
    virtual std::int64_t now() const;
    // The local calendar time of an epoch value.
    virtual std::tm toLocalTime(std::int64_t epochSeconds) const;
    // The epoch value of a local calendar time, daylight saving time decided by the zone's rules;
    // nullopt for a time that does not exist in the calendar (month 13, day 45, hour 99).
    virtual std::optional<std::int64_t> fromLocalTime(const std::tm& local) const;
};

} // namespace qv
