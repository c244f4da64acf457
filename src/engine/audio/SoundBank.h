#pragma once

#include "platform/AudioDevice.h"

#include <future>

namespace tw {

struct SoundRecipe;

/// Synthesises sounds off the main thread, and keeps those that were used last.
namespace SoundBank {

/// The device may take the samples over; see AudioDevice::NewVoice.
using Samples = std::shared_future<std::shared_ptr<Pcm>>;

/// ABSENT also while no platform is installed.
AudioDevice::State DeviceState();

/// The recipe must last until the shutdown. For `looped`, see Synthesize.
Samples Request(const SoundRecipe& recipe, bool looped);

/// Gets a short sound ready ahead of its first playing, if there is a device to hear it on.
void Prepare(const SoundRecipe& recipe);

/// The same for a long sound, which is made only when somebody is sure to want it soon.
void PrepareLong(const SoundRecipe& recipe);

/// Lets go of the recipe's sound, for one that is not to be heard again soon. A voice that plays it keeps it.
void Forget(const SoundRecipe& recipe);

/// The recipe's sound is kept or being made.
bool IsKept(const SoundRecipe& recipe);

} // namespace SoundBank

} // namespace tw
