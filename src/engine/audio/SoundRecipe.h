#pragma once

#include "core/Enum.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

// What a sound is made of. assets/sounds/README.md explains every field as it is written in a recipe.
namespace tw {

/// Values spread evenly over a span, with straight lines between them.
struct Contour {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }

    /// At a fraction of the span; the last value holds after its end.
    float At(float fraction) const;
};

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, STRING, NOISE, RUMBLE };
TW_ENUM_NAMES(Wave, SINE, TRIANGLE, SAW, SQUARE, STRING, NOISE, RUMBLE)

/// One oscillator with its envelope and filters. Frequencies are those of the note A4; other notes scale them all.
struct SoundLayer {
    Wave wave = Wave::SINE;
    Contour hz{{440}};
    float ratio = 1;
    Contour level{{1}};

    float at = 0;

    /// Seconds until the release; 0 for as long as the note is held.
    float length = 0;
    float attack = 0.002f;

    /// Seconds to fall by 60 dB; 0 for never.
    float decay = 0;
    float release = 0.03f;

    Contour lowpass;
    Contour highpass;
    Contour bandpass;
    float q = 0.7f;

    /// Each a rate in hertz and a depth.
    Vec2 vibrato{};
    Vec2 tremolo{};
    Vec2 drift{};

    /// The modulator's ratio, its index, and the seconds in which that falls by 60 dB.
    Vec3 fm{};

    /// Left and right are made apart.
    bool wide = false;

    /// Seconds from its start to its release, in a note that is held for that long.
    float Gate(float hold) const { return length > 0 ? length : hold; }

    /// Seconds from its start to silence.
    float Duration(float hold) const;
};

/// An instrument or a noise: layers that sound together.
using Patch = std::vector<SoundLayer>;

/// One playing of a patch.
struct SoundNote {
    std::shared_ptr<const Patch> patch;
    float at = 0;
    float hold = 0;

    /// Semitones from A4.
    float pitch = 0;
    float level = 1;

    /// From -1, left, to 1.
    float pan = 0;
};

enum class SoundKind { EFFECT, LOOP, MUSIC, AMBIENCE };
TW_ENUM_NAMES(SoundKind, EFFECT, LOOP, MUSIC, AMBIENCE)

struct SoundRecipe {
    std::string name;
    SoundKind kind = SoundKind::EFFECT;

    /// Seconds: all of an effect, or one round of any other kind.
    float length = 0;

    /// Seconds for which the last notes of a round ring on after it.
    float tail = 0;

    /// Decibels away from the loudness of its kind.
    float gain = 0;

    /// How much of the room is heard, and the seconds in which that falls by 60 dB.
    Vec2 reverb{};

    std::vector<SoundNote> notes;

    /// Empty, or the name of the moment that makes the sound ahead, rather than its being named.
    std::string group;

    bool IsLong() const { return kind == SoundKind::MUSIC || kind == SoundKind::AMBIENCE; }
};

} // namespace tw
