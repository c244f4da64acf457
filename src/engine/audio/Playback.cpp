#include "engine/audio/Playback.h"

#include "engine/audio/SoundRecipe.h"
#include "platform/Platform.h"

namespace tw {

namespace {
constexpr float SHORT_FADE_SECONDS = 0.06f;
constexpr float LONG_FADE_SECONDS = 0.35f;
constexpr float MIN_PITCH = 0.01f;

/// The device hears of a volume only when it next mixes, so a voice is kept for this long after it has reached 0.
constexpr float MIXING_SECONDS = 0.06f;

/// An effect that comes later than this no longer belongs to what caused it.
constexpr float MAX_EFFECT_DELAY = 0.3f;
} // namespace

void Playback::Advance(float seconds, Voice::Settings settings)
{
    if (over) return;
    if (!begun) begun = TryToSound();
    if (!begun) {
        waited += seconds;
        over = clip.recipe->kind == SoundKind::EFFECT && waited > MAX_EFFECT_DELAY;
        return;
    }

    const float fadeSeconds = clip.recipe->IsLong() ? LONG_FADE_SECONDS : SHORT_FADE_SECONDS;
    if (sinceStop) *sinceStop += seconds;
    settings.volume = std::max(settings.volume * (1 - sinceStop.value_or(0) / fadeSeconds), 0.0f);
    settings.pitch = std::max(settings.pitch, MIN_PITCH);
    if (voice && applied != settings) voice->Apply(applied.emplace(settings));
    if (!settings.paused) played += seconds * settings.pitch;

    const bool ended = voice ? voice->IsFinished() : !settings.loop && played >= clip.Length();
    over = ended || sinceStop > fadeSeconds + MIXING_SECONDS;
}

void Playback::FadeOut()
{
    if (!voice) over = true;
    if (!sinceStop) sinceStop = 0;
}

bool Playback::TryToSound()
{
    const auto state = SoundBank::DeviceState();
    if (state != AudioDevice::State::OPEN) return state == AudioDevice::State::ABSENT;
    if (!samples.valid()) samples = SoundBank::Request(*clip.recipe, looped);
    if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    voice = Platform::Audio().NewVoice(std::exchange(samples, {}).get());
    return true;
}

} // namespace tw
