/*
 * Keeps one source for background sound and plays effects through UITools. In the fishing scene
 * the background is either a clip or the map's ambience, and bPlayEnv remembers which, so that
 * pausing reaches the right one. Elsewhere it is looping music. ButtonPlaySound turns clicks into
 * effects.
 */
#include "ui/sound/SoundManager.h"

#include "data/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Button.h"
#include "foundation/UITools.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

constexpr float MUSIC_VOLUME = 0.6f;

bool InFishingScene()
{
    // There may be no UIManager yet, which counts as being outside the fishing scene.
    return UIManager::Instance() && UIManager::Instance()->OnBattle();
}

} // namespace

TW_BEHAVIOUR(SoundManager, CachedBehaviour)
{
    TW_FIELDS(titlesnd, buttonPositive, buttonNegative, audioSource);
}

TW_BEHAVIOUR(ButtonPlaySound, Behaviour)
{
    TW_FIELDS(audioClip, volume, pitch, negative);
}

void SoundManager::Awake()
{
    SingletonBehaviour::Awake();
    GetNode().KeepAcrossScenes();
    audioSource->SetVolume(MUSIC_VOLUME);
    GameManager::OnSettingClick().Connect(this, [this](bool positive) { positive ? PlayPositive() : PlayNagative(); });
    // PlayBg checks the setting itself, so the setting must already read as on when this signal
    // arrives.
    GameManager::OnBGMusic().Connect(this, [this](bool on) { on ? PlayBg() : StopBg(); });
}

void SoundManager::PlayBg(AudioClip clip)
{
    if (!GameManager::BGMusic()) return;
    if (InFishingScene()) {
        // Exactly one of the two sounds: a clip turns the ambience off, and no clip turns it on
        // and stops the source.
        SetAmbience(!clip);
        SetMusic(clip);
        return clip ? audioSource->Play() : audioSource->Stop();
    }
    if (!clip) clip = audioSource->Clip();
    // Asking again for music that is already playing leaves it running instead of starting it
    // over.
    if (clip && clip == audioSource->Clip() && audioSource->IsPlaying()) return;
    SetMusic(clip);
    audioSource->SetLoop(true);
    audioSource->Play();
}

void SoundManager::SetMusic(AudioClip clip)
{
    // The title's music is heard only until the lobby, and would stay kept for minutes after.
    if (audioSource->Clip() == titlesnd && clip != titlesnd) titlesnd.Forget();
    audioSource->SetClip(clip);
}

void SoundManager::SetBgPaused(bool paused)
{
    if (!GameManager::BGMusic() || !InFishingScene()) return;
    if (bPlayEnv) return UIHooks::Current().playAmbience(!paused);
    paused ? audioSource->Pause() : audioSource->UnPause();
}

void SoundManager::StopBg()
{
    // The music setting is not checked here, since this also runs when that setting is switched
    // off.
    SetAmbience(false);
    audioSource->SetClip({});
    audioSource->Stop();
}

void SoundManager::SetAmbience(bool on)
{
    bPlayEnv = on;
    UIHooks::Current().playAmbience(on);
}

void SoundManager::PlayEffect(AudioClip clip, float volume, float pitch)
{
    if (!GameManager::SEffect()) return;
    // When no source comes back, the previous one is kept, so StopEffect still acts on the last
    // effect that did start.
    if (AudioSource* source = UITools::PlayClip(clip, volume, pitch)) lastSource = source;
}

void SoundManager::StopEffect()
{
    if (lastSource) lastSource->Stop();
}

void ButtonPlaySound::OnPointerDown(const Pointer&)
{
    const Pressable* control = Get<Pressable>();
    // Without a Pressable there is nothing that could be disabled, so the click counts.
    wasInteractable = !control || control->Interactable();
}

void ButtonPlaySound::OnPointerClick(const Pointer&)
{
    if (!wasInteractable) return;
    SoundManager& sound = *SoundManager::Instance();
    // Volume and pitch apply only to the button's own clip; the two shared sounds use the
    // defaults.
    if (audioClip) return sound.PlayEffect(audioClip, volume, pitch);
    negative ? sound.PlayNagative() : sound.PlayPositive();
}

} // namespace tw
