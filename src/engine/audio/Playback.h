#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"

#include <optional>

namespace tw {

/// One playing of a clip, from the wait for its samples to its end. Without a device it only counts the time.
class Playback {
public:
    Playback(AudioClip clip, bool looped) : clip(clip), looped(looped) {}

    AudioClip Clip() const { return clip; }

    /// It has neither ended nor been stopped.
    bool IsRunning() const { return !over && !sinceStop; }
    bool IsOver() const { return over; }

    void Advance(float seconds, Voice::Settings settings);

    /// Stops it. The sound itself takes a moment to die away, since a sudden cut would click.
    void FadeOut();

private:
    /// False while the device or the samples are still to come.
    bool TryToSound();

    AudioClip clip;
    bool looped;
    SoundBank::Samples samples;
    std::unique_ptr<Voice> voice;
    std::optional<Voice::Settings> applied;
    std::optional<float> sinceStop;
    float waited = 0;
    float played = 0;
    bool begun = false;
    bool over = false;
};

} // namespace tw
