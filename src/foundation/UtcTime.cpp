/*
 * Keeps a clock that follows the server and converts its milliseconds to calendar fields and text.
 * SetServerTime stores how far the device's clock is ahead, and NowMillis subtracts that; until
 * the first call the difference is zero and the device's clock counts as it is. Times passed in
 * are clamped to a fixed range before any arithmetic.
 */
#include "foundation/UtcTime.h"

#include "core/Shutdown.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "platform/WallClock.h"

#include <fmt/format.h>
#include <unicode/datefmt.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace tw {

namespace {

namespace chrono = std::chrono;

constexpr int64_t startOfYear1 = -62'135'596'800'000;
constexpr int64_t endOfYear9999 = 253'402'300'799'999;

int64_t syncValue = 0;
std::string serverDay;
const ResetOnShutdown reset{syncValue, serverDay};

// Times come from the server, and arithmetic on a wild one would overflow.
int64_t InRange(int64_t millis)
{
    return std::clamp(millis, startOfYear1, endOfYear9999);
}

int64_t MillisOf(const DateTime& time)
{
    // Reads the fields as if they were UTC: 1970-01-02 01:00:00 gives 86,400,000 + 3,600,000 =
    // 90,000,000. The month must be 1 to 12, or the day count is unspecified.
    const chrono::sys_days date = chrono::year(time.year) / time.month / time.day;
    return date.time_since_epoch().count() * MILLIS_PER_DAY + time.hour * MILLIS_PER_HOUR +
           time.minute * MILLIS_PER_MINUTE + time.second * MILLIS_PER_SECOND;
}

} // namespace

std::string DateTime::ToString(std::string_view pattern) const
{
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"MM", month},  {"dd", day},
                                                       {"HH", hour},   {"mm", minute}, {"ss", second}};
    std::string text(pattern);
    // Only the first occurrence of each name is replaced, padded with zeros to the name's length:
    // month 7 turns MM into 07. The digits put in cannot match a later name.
    for (const auto& [name, value] : fields)
        if (const size_t at = text.find(name); at != std::string::npos)
            text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
    return text;
}

std::string DateTime::ToString() const
{
    const DeviceService& device = Platform::Device();
    const icu::Locale locale(fmt::format("{}_{}", device.Language(), device.Region()).c_str());
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
    // ICU gives null when it cannot make a format for the locale.
    if (!format) return ToString("yyyy-MM-dd HH:mm");

    // The fields are local already.
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString written;
    std::string text;
    return format->format(static_cast<UDate>(MillisOf(*this)), written).toUTF8String(text);
}

int64_t UtcTime::NowMillis()
{
    return Platform::Clock().NowMillis() - syncValue;
}

void UtcTime::SetServerTime(int64_t millis)
{
    // With the device at 1,000,500 and the server at 1,000,000 the difference is 500, so a device
    // reading of 1,003,500 later counts as 1,003,000.
    syncValue = Platform::Clock().NowMillis() - InRange(millis);
    // The day is fixed here and does not move on at midnight; it changes with the next server
    // time.
    serverDay = GetDateTime(millis).ToString("yyyyMMdd");
}

const std::string& UtcTime::ServerDay()
{
    return serverDay;
}

DateTime UtcTime::GetDateTime(int64_t millis)
{
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(InRange(millis))};
    // Floor goes to the earlier midnight even before 1970: -1 ms falls on 1969-12-31 with
    // 86,399,999 ms left over, which reads 23:59:59. Truncation would leave a negative time of
    // day.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const TimeSpan time{(moment - midnight).count()};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = time.Hours(),
            .minute = time.Minutes(),
            .second = time.Seconds()};
}

DateTime UtcTime::GetLocalDateTime(int64_t millis)
{
    const int64_t moment = InRange(millis);
    // GetDateTime clamps again, so the offset cannot carry a time near either end out of the
    // range.
    return GetDateTime(moment + Platform::Clock().UtcOffsetMillis(moment));
}

TimeSpan UtcTime::GetRemainTimeSpan(int64_t millis)
{
    return {InRange(millis) - NowMillis()};
}

int UtcTime::GetRemainDay(int64_t millis)
{
    // Part days are dropped toward zero: 47 hours left give 1, and both 3 hours left and 3 hours
    // past give 0.
    return GetRemainTimeSpan(millis).Days();
}

} // namespace tw
