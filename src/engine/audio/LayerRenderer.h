#pragma once

#include "engine/audio/SoundRecipe.h"

#include <span>

namespace tw {

/// Adds one channel of the layer, times `scale`, to `output`, which starts where the layer does. `pitch` is in
/// semitones from A4, and another seed gives another take of whatever is left to chance.
void RenderLayer(const SoundLayer& layer, float pitch, float hold, uint32_t seed, std::span<float> output,
                 float scale = 1);

} // namespace tw
