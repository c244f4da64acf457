/*
 * Reads the system's clock and the local zone's offset, keeping nothing between calls.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace tw {

int64_t SystemClock::NowMillis() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetMillis(int64_t utcMillis) const
{
    const std::time_t seconds = utcMillis / 1000;
    std::tm local{};
    // Zero, which reads as UTC, stands in when the conversion fails.
    return localtime_r(&seconds, &local) ? int64_t{local.tm_gmtoff} * 1000 : 0;
}

} // namespace tw
