/*
 * Keeps one entry for each sound that was started and drives them all by unscaled time. Play and
 * PlayOneShot both go through Begin, which adds an entry; Update advances the entries with the
 * source's present settings and then drops those that are over. Stopping only fades a sound, so
 * its entry stays until an Update finds it over, whereas disabling clears the list at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Playback.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"

namespace tw {

struct AudioSource::Sound {
    Playback playback;
    bool isOneShot = false;
    float volumeScale = 1;
    // The source's pitch at the start; Advance uses it for one-shots only.
    float pitch = 1;
    bool paused = false;
};

TW_BEHAVIOUR(AudioSource, Behaviour)
{
    TW_FIELDS(clip, loop, volume, pitch, mute, playOnEnable);
    TW_HANDLERS(Play, Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip value)
{
    // The exchange returns the former clip, so setting the same one again lets it play on. A new
    // clip does not start by itself.
    if (std::exchange(clip, value) != value) StopClip();
}

void AudioSource::Play()
{
    StopClip();
    Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale)
{
    Begin(oneShot, true, volumeScale);
}

void AudioSource::Stop()
{
    for (Sound& sound : sounds) sound.playback.FadeOut();
}

void AudioSource::Pause()
{
    for (Sound& sound : sounds) {
        sound.paused = true;
        // A step of 0 seconds hands the paused flag to the playback now instead of at the next
        // Update.
        Advance(sound, 0);
    }
}

void AudioSource::UnPause()
{
    for (Sound& sound : sounds) sound.paused = false;
}

bool AudioSource::IsPlaying() const
{
    return !PlayingClips().empty();
}

std::vector<AudioClip> AudioSource::PlayingClips() const
{
    std::vector<AudioClip> clips;
    for (const Sound& sound : sounds)
        if (!sound.paused && sound.playback.IsRunning()) clips.push_back(sound.playback.Clip());
    return clips;
}

void AudioSource::OnEnable()
{
    if (playOnEnable) Play();
}

void AudioSource::OnDisable()
{
    sounds.clear();
}

void AudioSource::OnApplicationPause(bool paused)
{
    // This suspends the platform's audio as a whole, not just this source's sounds.
    if (Platform::IsInstalled()) Platform::Audio().SetSuspended(paused);
}

void AudioSource::Update()
{
    for (Sound& sound : sounds) Advance(sound, Time::UnscaledDeltaTime());
    // Erasing after the advance removes a sound in the same Update in which it ends.
    std::erase_if(sounds, [](const Sound& sound) { return sound.playback.IsOver(); });
}

void AudioSource::Begin(AudioClip what, bool isOneShot, float volumeScale)
{
    // A sibling's creation or enable step may come before this source's own.
    if (!what || !Enabled() || !ActiveInHierarchy()) return;
    sounds.push_back({Playback(what, loop && !isOneShot), isOneShot, volumeScale, pitch});
    // Gives the new playback its volume, pitch and loop setting at once, without moving it
    // forward.
    Advance(sounds.back(), 0);
}

void AudioSource::Advance(Sound& sound, float seconds) const
{
    // Volume, mute and loop are read afresh, so their setters reach running sounds as well. A
    // volume of 0.6 with a scale of 0.5 gives 0.3; mute gives 0, but time still runs on.
    const Voice::Settings settings{.volume = mute ? 0 : volume * sound.volumeScale,
                                   .pitch = sound.isOneShot ? sound.pitch : pitch,
                                   .loop = loop && !sound.isOneShot,
                                   .paused = sound.paused};
    sound.playback.Advance(seconds, settings);
}

void AudioSource::StopClip()
{
    for (Sound& sound : sounds)
        if (!sound.isOneShot) sound.playback.FadeOut();
}

} // namespace tw
