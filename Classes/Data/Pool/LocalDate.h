#pragma once

#include "Data/Pool/GameClock.h"

#include <cstdint>
#include <string>

namespace qv {

// A wall-clock time with its local calendar fields, in the form the save file keeps it
// ("2013-03-05 10:00:00", local time, always 19 characters). Used for the heart refill, which
// counts real elapsed time, and for the day of the daily reward.
class LocalDate {
public:
    // Now, by `clock`.
    explicit LocalDate(const GameClock& clock);

    // Sets the date from text of the form "%Y-%m-%d %H:%M:%S" in local time; false, and nothing
    // changed, for text that is not such a date (empty, cut short, month 13, hour 99).
    bool str_to_datetime(const GameClock& clock, const std::string& text);
    // The save file's text of the date.
    std::string toText() const;

    std::int64_t getEpochSeconds() const { return epochSeconds; }
    int getDayOfMonth() const { return day; }

private:
    void setLocal(const std::tm& local);

    std::int64_t epochSeconds = 0;
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

} // namespace qv
