#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

/// Sound ready to be played: left and right samples in turn.
struct Pcm {
    static constexpr int RATE = 32000;
    static constexpr int CHANNELS = 2;

    std::vector<int16_t> samples;
};

/// One sound being played. It starts paused, and falls silent when it is destroyed.
class Voice {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~Voice() = default;

    virtual void Apply(const Settings& settings) = 0;

    /// It has played to its end.
    virtual bool IsFinished() const = 0;
};

/// The loudspeakers. This base is a machine without any.
class AudioDevice {
public:
    enum class State { ABSENT, OPENING, OPEN };

    virtual ~AudioDevice() = default;

    virtual State CurrentState() { return State::ABSENT; }

    /// Null unless the device is open and has a voice to spare. A voice must not outlive the device.
    ///
    /// A device that keeps a copy of its own may take the samples and leave `pcm` empty. It then plays that copy
    /// whenever it is given the same `pcm` again, for as long as `pcm` lives.
    virtual std::unique_ptr<Voice> NewVoice(const std::shared_ptr<Pcm>& /*pcm*/) { return nullptr; }

    /// The same taking over, as soon as the samples are made and on any thread, rather than at their first playing.
    /// Both copies are held meanwhile, and a moment of loading, when a sound is made, is a better time for that than
    /// the moment that it is heard.
    virtual void Adopt(const std::shared_ptr<Pcm>& /*pcm*/) {}

    /// Holds all sound where it is, as while the game is minimised.
    virtual void SetSuspended(bool) {}
};

} // namespace tw
