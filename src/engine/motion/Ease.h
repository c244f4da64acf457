#pragma once

#include "core/Enum.h"

namespace tw {

/// How a change is spread over its time. IN starts gently, OUT ends gently, and STEP jumps at the very end.
enum class Ease {
    LINEAR,
    STEP,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_BACK,
    OUT_BACK,
    OUT_ELASTIC,
    OUT_BOUNCE
};

TW_ENUM_NAMES(Ease, LINEAR, STEP, IN_SINE, OUT_SINE, IN_OUT_SINE, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC,
              IN_OUT_CUBIC, IN_QUART, OUT_QUART, IN_BACK, OUT_BACK, OUT_ELASTIC, OUT_BOUNCE)

/// The share of the change after the share `t` of the time: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float t);

} // namespace tw
