#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int64_t MILLIS_PER_SECOND = 1000;
inline constexpr int64_t MILLIS_PER_MINUTE = 60 * MILLIS_PER_SECOND;
inline constexpr int64_t MILLIS_PER_HOUR = 60 * MILLIS_PER_MINUTE;
inline constexpr int64_t MILLIS_PER_DAY = 24 * MILLIS_PER_HOUR;

/// A duration. The components of a negative one are negative or zero.
struct TimeSpan {
    int64_t millis = 0;

    int Days() const { return static_cast<int>(millis / MILLIS_PER_DAY); }
    int Hours() const { return static_cast<int>(millis % MILLIS_PER_DAY / MILLIS_PER_HOUR); }
    int Minutes() const { return static_cast<int>(millis % MILLIS_PER_HOUR / MILLIS_PER_MINUTE); }
    int Seconds() const { return static_cast<int>(millis % MILLIS_PER_MINUTE / MILLIS_PER_SECOND); }
    int64_t TotalSeconds() const { return millis / MILLIS_PER_SECOND; }
};

/// What a calendar and a clock show at some moment.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string ToString(std::string_view pattern) const;

    /// Date and time as the device's language and region write them.
    std::string ToString() const;
};

/// The server's clock. All times are milliseconds since 1970 UTC; those outside the years 1 to 9999 count as the
/// nearest end of that range.
namespace UtcTime {

/// The device's clock, corrected by the offset that the last server time gave.
int64_t NowMillis();

/// Corrects the clock and sets the server day.
void SetServerTime(int64_t millis);

/// The UTC date of the last server time as "yyyyMMdd"; empty before the first.
const std::string& ServerDay();

DateTime GetDateTime(int64_t millis);
DateTime GetLocalDateTime(int64_t millis);

/// From now until then; negative once it has passed.
TimeSpan GetRemainTimeSpan(int64_t millis);
int GetRemainDay(int64_t millis);

} // namespace UtcTime

} // namespace tw
