#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace tw {

class AniController;
class AudioSource;

/// One ambient sound of a map, written as a child of its MapSetter's node.
class EnvEffect : public Behaviour {
public:
    static void Declare(Binder<EnvEffect>& bind);

    bool isEmpty() const { return !clip; }

    /// Otherwise it plays once, at once.
    bool isLoop = false;
    float startDelay = 0;
    /// The pause after each play is this long, or else drawn from between the two bounds.
    float loopDelay = 0;
    bool useRandomDelay = false;
    float minRandomDelay = 0;
    float maxRandomDelay = 0;
    AudioClip clip;
};

/// The root of a map: puts the battle camera on the fishing spot, and plays the opening and the ambient sounds.
class MapSetter : public Behaviour {
public:
    static void Declare(Binder<MapSetter>& bind);

    /// Does nothing while the background sound is switched off, or when the sounds are running already.
    void PlayEnv();
    void StopAllEnv();

    uint32_t fisheryID = 0;
    Ref<Node> floorTrans;

private:
    void Awake() override;
    Routine Repeat(Ref<EnvEffect> effect);

    std::vector<Ref<EnvEffect>> envEffectList;
    Ref<AniController> aniController;
    AudioClip aniClip;
    Ref<Node> fishingSpot;
    Ref<AudioSource> audioSource;
    bool playEnv = false;
};

} // namespace tw
