/*
 * Works out how long a vibration pattern still drives the motor, and checks addresses before
 * handing them to Open.
 */
#include "platform/DeviceService.h"

#include "core/Url.h"

#include <algorithm>
#include <numeric>

namespace tw {

int64_t Waveform::VibrationLeftAt(int64_t millis) const
{
    const int64_t length = std::accumulate(timings.begin(), timings.end(), int64_t{0});
    if (millis >= length) {
        if (repeat < 0 || repeat >= std::ssize(timings)) return 0;
        const int64_t period = std::accumulate(timings.begin() + repeat, timings.end(), int64_t{0});
        // A repeating part of no length would make the remainder below divide by zero.
        if (period <= 0) return 0;
        // Folds a late time back into the repeating part. With timings 0, 100, 50, 200 and repeat
        // 2, length is 350 and period 250, so 400 becomes 100 + 50 = 150, where the last vibration
        // begins with 200 left.
        millis = length - period + (millis - length) % period;
    }
    for (size_t i = 0; i < timings.size(); ++i) {
        if (millis < timings[i]) return i % 2 == 1 ? timings[i] - millis : 0;
        millis -= timings[i];
    }
    return 0;
}

bool DeviceService::OpenWebAddress(std::string_view address)
{
    return IsWebUrl(address) && Open(std::string(address));
}

bool DeviceService::OpenMailAddress(std::string_view address)
{
    const bool escaped = std::ranges::all_of(address, [](unsigned char letter) { return std::isgraph(letter); });
    return address.starts_with("mailto:") && escaped && Open(std::string(address));
}

} // namespace tw
