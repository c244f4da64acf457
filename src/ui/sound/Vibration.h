#pragma once

#include "foundation/Singleton.h"

#include <optional>

namespace tw {

/// The game's haptic feedback. Everything but Cancel does nothing while the vibration setting is off.
class Vibration : public SingletonBehaviour<Vibration> {
public:
    static void Declare(Binder<Vibration>& bind);

    /// Milliseconds of pause and vibration in turn, beginning with a pause.
    using Timings = std::vector<int64_t>;

    void VibrateOnTime(int64_t millis);

    /// These three repeat until cancelled, and may be called every frame. The last never replaces the other two.
    void VibrateCasting();
    void VibrateFever();
    void VibrateTensionLock();

    void VibrateShake();
    void VibrateBonus();

    /// Plays the pattern, and keeps it in place of the tension lock's; none brings that one back.
    void VibrateCustom(std::optional<Timings> pattern, int repeat);

    /// Unless forced, only when a repeating waveform is playing.
    void Cancel(bool forced = false);

private:
    enum class WavePattern { NONE, CASTING, FEVER, TENSION_LOCK };

    void Repeat(WavePattern pattern, const Timings& timings);

    WavePattern wavePattern = WavePattern::NONE;
    std::optional<Timings> _customPattern;
};

} // namespace tw
