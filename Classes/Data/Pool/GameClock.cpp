#include "Data/Pool/GameClock.h"

namespace qv {

std::int64_t GameClock::now() const
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::tm GameClock::toLocalTime(std::int64_t epochSeconds) const
{
    const auto seconds = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::optional<std::int64_t> GameClock::fromLocalTime(const std::tm& local) const
{
    std::tm normalised = local;
    normalised.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&normalised);
    // mktime rolls an impossible date over (month 13, day 45 and hour 99 become later days); the
    // game never wrote such a time, so it is refused rather than moved. The hour alone may move,
    // by the hour a clock skips when daylight saving time begins.
    const bool sameDate = normalised.tm_year == local.tm_year && normalised.tm_mon == local.tm_mon &&
                          normalised.tm_mday == local.tm_mday && normalised.tm_min == local.tm_min &&
                          normalised.tm_sec == local.tm_sec;
    if (!sameDate || local.tm_hour < 0 || local.tm_hour > 23) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(seconds);
}

} // namespace qv
