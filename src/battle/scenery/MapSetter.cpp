/*
 * Sets up a map when it wakes and runs its ambient sounds on request. Awake hangs the battle
 * camera on the fishing spot and starts the opening animation. PlayEnv plays the effects that have
 * a clip through the shared audioSource, giving each looping one its own Repeat routine, and
 * playEnv bars a second start until StopAllEnv clears it.
 */
#include "battle/scenery/MapSetter.h"

#include "battle/scenery/BattleMap.h"
#include "data/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/AniController.h"

namespace tw {

TW_BEHAVIOUR(EnvEffect, Behaviour)
{
    TW_FIELDS(isLoop, startDelay, loopDelay, useRandomDelay, minRandomDelay, maxRandomDelay, clip);
}

TW_BEHAVIOUR(MapSetter, Behaviour)
{
    TW_FIELDS(aniClip, fisheryID, floorTrans, audioSource);
    TW_OPTIONAL(envEffectList, aniController, fishingSpot);
}

void MapSetter::Awake()
{
    // The ambience is made while the map is painted, rather than while the lobby, which takes more, is being built.
    for (const Ref<EnvEffect>& effect : envEffectList)
        if (GameManager::BGMusic() && !effect->isEmpty()) effect->clip.PrepareLong();
    if (const auto* battleMap = BattleMap::Instance(); battleMap && fishingSpot)
        battleMap->CameraParent().SetParent(fishingSpot.Get());
    if (!aniController) return;
    // Holds its own copy of the clip and looks up the SoundManager when called, so it needs
    // nothing from this MapSetter.
    const auto playSound = [clip = aniClip] {
        if (auto* sound = SoundManager::Instance(); sound && clip) sound->PlayEffect(clip);
    };
    aniController->PlayAni(playSound, {}, {});
}

void MapSetter::PlayEnv()
{
    if (!GameManager::BGMusic() || playEnv) return;
    playEnv = true;
    for (const Ref<EnvEffect>& effect : envEffectList) {
        if (effect->isEmpty()) continue;
        if (effect->isLoop)
            StartRoutine(Repeat(effect));
        else
            audioSource->PlayOneShot(effect->clip);
    }
}

void MapSetter::StopAllEnv()
{
    playEnv = false;
    audioSource->SetClip({});
    audioSource->Stop();
    StopAllRoutines();
}

// The effect is taken by value so that the coroutine keeps its own Ref across its waits.
Routine MapSetter::Repeat(Ref<EnvEffect> effect)
{
    // Sound keeps real time, so a slow-motion jump must not open a gap between two rounds.
    co_await RealSeconds(effect->startDelay);
    for (;;) {
        audioSource->PlayOneShot(effect->clip);
        const float pause =
            effect->useRandomDelay ? Random::Range(effect->minRandomDelay, effect->maxRandomDelay) : effect->loopDelay;
        // The call above does not wait for the sound to end, so the clip's length is added: a
        // 4-second clip with a pause of 2 starts every 6 seconds.
        co_await RealSeconds(effect->clip.Length() + pause);
    }
}

} // namespace tw
