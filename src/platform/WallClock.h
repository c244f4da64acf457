#pragma once

#include <cstdint>

namespace tw {

/// The device's date and time. The player can set it, so it may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Milliseconds since 1970 UTC.
    virtual int64_t NowMillis() const = 0;

    /// What to add to that moment to read it on the device's local clock.
    virtual int64_t UtcOffsetMillis(int64_t utcMillis) const = 0;
};

class SystemClock final : public WallClock {
public:
    int64_t NowMillis() const override;
    int64_t UtcOffsetMillis(int64_t utcMillis) const override;
};

} // namespace tw
