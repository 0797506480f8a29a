/*
 * Holds one moment both as epoch seconds and as local calendar fields, and converts it to and from
 * a fixed 19-character text. The constructor and a successful parse both set the seconds first and
 * then derive the fields from them through setLocal, so the two agree. A parse that fails returns
 * before either is touched.
 */
#include "Data/Pool/LocalDate.h"

#include "Kernel/MakeString.h"

#include <cctype>

namespace qv {

namespace {

// The number of `count` digits at `text[at]`, or -1 when they are not all digits.
int digitsAt(const std::string& text, std::size_t at, std::size_t count)
{
    int value = 0;
    // Nothing here bounds the index, so the caller must check the length first.
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast matters because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

LocalDate::LocalDate(const GameClock& clock) : epochSeconds(clock.now())
{
    setLocal(clock.toLocalTime(epochSeconds));
}

bool LocalDate::str_to_datetime(const GameClock& clock, const std::string& text)
{
    // "YYYY-MM-DD HH:MM:SS"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return false;
    }
    const int fields[] = {digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                          digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
    for (int field : fields) {
        if (field < 0) {
            return false;
        }
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2013-03 is stored as 113 and 2.
    local.tm_year = fields[0] - 1900;
    local.tm_mon = fields[1] - 1;
    local.tm_mday = fields[2];
    local.tm_hour = fields[3];
    local.tm_min = fields[4];
    local.tm_sec = fields[5];
    const std::optional<std::int64_t> seconds = clock.fromLocalTime(local);
    if (!seconds) {
        return false;
    }
    epochSeconds = *seconds;
    setLocal(clock.toLocalTime(epochSeconds));
    return true;
}

std::string LocalDate::toText() const
{
    return _fnMakeString("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
}

void LocalDate::setLocal(const std::tm& local)
{
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
}

} // namespace qv
