#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tw::Rules {

/// The nearest integer, a half going to the even neighbour. Values out of range stop at its ends; NaN gives 0.
inline int32_t RoundHalfEven(float value)
{
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

} // namespace tw::Rules
