#pragma once

#include <cstdint>

/// The server's periods. Times are milliseconds since 1970 UTC, and a day begins at midnight UTC.
namespace tw::server {

inline constexpr int64_t SECOND_MS = 1000;
inline constexpr int64_t MINUTE_MS = 60 * SECOND_MS;
inline constexpr int64_t HOUR_MS = 60 * MINUTE_MS;
inline constexpr int64_t DAY_MS = 24 * HOUR_MS;

/// Back-to-back periods of one length, numbered from 1. What belongs to a period keeps its number and is settled when
/// a request finds the number changed, so nothing needs the server to be running at the boundary.
struct Cycle {
    int64_t length;

    /// Monday, 29 December 1969.
    static constexpr int64_t ORIGIN = -3 * DAY_MS;

    constexpr int64_t At(int64_t time) const { return (time - ORIGIN) / length + 1; }
    constexpr int64_t Start(int64_t period) const { return ORIGIN + (period - 1) * length; }
    constexpr int64_t End(int64_t period) const { return Start(period + 1); }

    /// When the period that holds the time ends.
    constexpr int64_t NextReset(int64_t time) const { return End(At(time)); }

    /// When play stops in the contest of the period that holds the time. It is being settled from then to its end.
    constexpr int64_t ClosingTime(int64_t time) const { return NextReset(time) - MINUTE_MS; }
    constexpr bool IsSettling(int64_t time) const { return time >= ClosingTime(time); }
};

inline constexpr Cycle DAYS{DAY_MS};
inline constexpr Cycle WEEKS{7 * DAY_MS};
inline constexpr Cycle CHAMPIONSHIPS{12 * HOUR_MS};
/// Of the rival tiers, the events and the season pass.
inline constexpr Cycle SEASONS{28 * DAY_MS};

} // namespace tw::server
