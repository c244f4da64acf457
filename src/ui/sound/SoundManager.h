#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Pointer.h"
#include "foundation/Singleton.h"

namespace tw {

class AudioSource;

/// Plays the background sound and the short effects, as far as the two sound settings allow.
class SoundManager : public SingletonBehaviour<SoundManager> {
public:
    static void Declare(Binder<SoundManager>& bind);

    /// No clip means the map's ambience in the fishing scene, and the current music elsewhere.
    void PlayBg(AudioClip clip = {});
    void PlayTitleBg() { PlayBg(titlesnd); }

    /// These two act only in the fishing scene.
    void PauseBg() { SetBgPaused(true); }
    void UnpauseBg() { SetBgPaused(false); }
    void StopBg();

    /// The same clip never starts twice within a tenth of a second.
    void PlayEffect(AudioClip clip, float volume = 1, float pitch = 1);
    void StopEffect();
    void PlayPositive() { PlayEffect(buttonPositive); }
    void PlayNagative() { PlayEffect(buttonNegative); }

private:
    void Awake() override;
    void SetBgPaused(bool paused);
    void SetAmbience(bool on);
    void SetMusic(AudioClip clip);

    AudioClip titlesnd;
    AudioClip buttonPositive;
    AudioClip buttonNegative;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> lastSource;

    /// The map's ambience stands in for music.
    bool bPlayEnv = false;
};

/// Gives a button or a toggle its click: its own clip, or else the positive or the negative sound.
class ButtonPlaySound : public Behaviour, public PressListener {
public:
    static void Declare(Binder<ButtonPlaySound>& bind);

    void OnPointerDown(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;

private:
    AudioClip audioClip;
    float volume = 1;
    float pitch = 1;
    bool negative = false;

    /// Taken at the press, because the click's own handler may disable the button.
    bool wasInteractable = true;
};

} // namespace tw
