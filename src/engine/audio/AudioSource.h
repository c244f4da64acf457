#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tw {

class Playback;

/// Plays its clip, and any number of one-shots over it, whatever the time scale. Hiding it stops all of them, and
/// nothing starts while it is hidden. Without a sound device it keeps time all the same.
///
///     <AudioSource clip="reel_wind" loop="true" volume="0.6" playOnEnable="true"/>
class AudioSource : public Behaviour {
public:
    static void Declare(Binder<AudioSource>& bind);

    AudioSource();
    ~AudioSource() override;

    AudioClip Clip() const { return clip; }

    /// Another clip stops the one that is playing.
    void SetClip(AudioClip value);

    /// Plays the clip from its start.
    void Play();

    /// Plays that clip once, at the pitch that the source has now.
    void PlayOneShot(AudioClip oneShot, float volumeScale = 1);

    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    /// The clip or a one-shot is sounding, and not paused.
    bool IsPlaying() const;

    /// The clips that are sounding, oldest first.
    std::vector<AudioClip> PlayingClips() const;

    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Sound;

    void Update() override;
    void Begin(AudioClip what, bool isOneShot, float volumeScale);
    void Advance(Sound& sound, float seconds) const;
    void StopClip();

    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnEnable = false;
    std::vector<Sound> sounds;
};

} // namespace tw
