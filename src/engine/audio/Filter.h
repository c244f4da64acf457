#pragma once

#include "platform/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

inline constexpr float SAMPLE_RATE = Pcm::RATE;

/// The number of samples in that time.
inline size_t SamplesIn(float seconds)
{
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * Pcm::RATE));
}

/// The factor that is left after `seconds` of a fall of 60 dB in `decay` seconds.
inline float Decayed(float seconds, float decay)
{
    return std::exp(-3 * std::numbers::ln10_v<float> * seconds / decay);
}

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    Filter() = default;
    Filter(float hz, float q) { Tune(hz, q); }

    void Tune(float hz, float q)
    {
        slope = std::tan(std::numbers::pi_v<float> * std::clamp(hz / SAMPLE_RATE, 0.0003f, 0.47f));
        damping = 1 / q;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands Run(float input)
    {
        // The speck keeps the state out of the denormal numbers, on which processors crawl.
        const float high = (input + 1e-12f - (damping + slope) * first - second) * scale;
        const float band = slope * high + first;
        const float low = slope * band + second;
        first = band + slope * high;
        second = low + slope * band;
        return {low, band * damping, high};
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float first = 0;
    float second = 0;
};

} // namespace tw
