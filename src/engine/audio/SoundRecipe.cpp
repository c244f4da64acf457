/*
 * Interpolates contours and tells how long a layer sounds for a given hold.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

namespace tw {

float Contour::At(float fraction) const
{
    // There must be at least one point. For {1, 3, 2} at 0.75 the place is 1.5, which gives 3 + (2
    // - 3) * 0.5 = 2.5.
    const float place = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] + (points[index + 1] - points[index]) * (place - static_cast<float>(index));
}

float SoundLayer::Duration(float hold) const
{
    const float released = Gate(hold) + release;
    // A layer that decays can end before its release does.
    return decay > 0 ? std::min(released, attack + decay) : released;
}

} // namespace tw
