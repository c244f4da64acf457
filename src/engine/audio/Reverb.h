#pragma once

#include <span>

namespace tw {

/// Adds the sound of a room to both channels: `amount` of it, falling by 60 dB in `seconds`.
void AddReverb(std::span<float> left, std::span<float> right, float amount, float seconds);

} // namespace tw
