#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct AnalyticsParameter {
    std::string name;
    int64_t value = 0;
};

/// Takes note of what the player does, as named events. They stay on this machine.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

} // namespace tw
