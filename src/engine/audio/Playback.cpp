#include "engine/audio/Playback.h"

#include "engine/audio/SoundRecipe.h"
#include "platform/Platform.h"

namespace tw {

namespace {
constexpr float SHORT_FADE_SECONDS = 0.06f;
constexpr float LONG_FADE_SECONDS = 0.35f;
constexpr float MIN_PITCH = 0.01f;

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

    if (fade) *fade -= seconds / (clip.recipe->IsLong() ? LONG_FADE_SECONDS : SHORT_FADE_SECONDS);
    settings.volume = std::max(settings.volume * fade.value_or(1), 0.0f);
    settings.pitch = std::max(settings.pitch, MIN_PITCH);
    if (voice && applied != settings) voice->Apply(applied.emplace(settings));
    if (!settings.paused) played += seconds * settings.pitch;

    const bool ended = voice ? voice->IsFinished() : !settings.loop && played >= clip.Length();
    over = ended || (fade && *fade < 0);
}

void Playback::FadeOut()
{
    if (!voice) over = true;
    if (!fade) fade = 1;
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
