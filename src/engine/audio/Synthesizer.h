#pragma once

#include "engine/audio/SoundRecipe.h"
#include "platform/AudioDevice.h"

namespace tw {

/// The recipe's sound at the loudness of its kind, never clipped. Always the same, and safe on any thread.
///
/// What rings on after the recipe's length follows it; with `looped` that is laid over the beginning instead, so that
/// the end runs into the start without a seam.
Pcm Synthesize(const SoundRecipe& recipe, bool looped);

} // namespace tw
