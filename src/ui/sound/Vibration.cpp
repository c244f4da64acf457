/*
 * Turns game events into vibration waveforms, all sent through Play, which checks the player's
 * setting. Repeating patterns also go through Repeat, which records them in wavePattern so that
 * calls made every frame do not start them again.
 */
#include "ui/sound/Vibration.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"

namespace tw {

namespace {

const Vibration::Timings SHAKE{100, 60, 100, 150};
const Vibration::Timings REELING{100, 50, 150};
const Vibration::Timings BONUS{60, 200};
const Vibration::Timings TENSION{100, 40, 60};
// The index from which a waveform repeats. REELING pauses for 100 ms once, then loops over 50 on
// and 150 off.
constexpr int REPEAT_AFTER_FIRST_PAUSE = 1;

void Play(Waveform waveform)
{
    if (GameManager::Vibration()) Platform::Device().Vibrate(std::move(waveform));
}

} // namespace

TW_BEHAVIOUR(Vibration, CachedBehaviour) {}

void Vibration::VibrateOnTime(int64_t millis)
{
    Play(Waveform::OneShot(millis));
}

void Vibration::VibrateCasting()
{
    Repeat(WavePattern::CASTING, REELING);
}

void Vibration::VibrateFever()
{
    Repeat(WavePattern::FEVER, REELING);
}

void Vibration::VibrateTensionLock()
{
    if (wavePattern == WavePattern::NONE) Repeat(WavePattern::TENSION_LOCK, _customPattern.value_or(TENSION));
}

void Vibration::VibrateShake()
{
    Play({SHAKE});
}

void Vibration::VibrateBonus()
{
    Play({BONUS});
}

void Vibration::VibrateCustom(std::optional<Timings> pattern, int repeat)
{
    _customPattern = std::move(pattern);
    // The pattern is kept even when the setting is off. wavePattern stays as it was, so a custom
    // pattern playing alone needs a forced Cancel.
    if (_customPattern) Play({*_customPattern, repeat});
}

void Vibration::Cancel(bool forced)
{
    // The exchange comes first so that a forced call resets wavePattern too.
    if (std::exchange(wavePattern, WavePattern::NONE) != WavePattern::NONE || forced)
        Platform::Device().CancelVibration();
}

void Vibration::Repeat(WavePattern pattern, const Timings& timings)
{
    // Nothing is recorded while the setting is off, so a later call can still start the pattern.
    if (wavePattern == pattern || !GameManager::Vibration()) return;
    wavePattern = pattern;
    Play({timings, REPEAT_AFTER_FIRST_PAUSE});
}

} // namespace tw
