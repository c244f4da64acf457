#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace tw {

/// As a table's cell: a whole number, or a dash when there are no values.
inline std::string Median(std::vector<float> values)
{
    if (values.empty()) return "-";
    std::ranges::sort(values);
    return fmt::format("{:.0f}", values[values.size() / 2]);
}

} // namespace tw
