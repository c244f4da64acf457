#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

class Animator;

/// The landed fish's last leap, out of the water and up to the player.
class BattleCeremony : public SingletonBehaviour<BattleCeremony> {
public:
    static void Declare(Binder<BattleCeremony>& bind);

    /// Takes the fish, and plays the landing that suits its species.
    void Init();
    void OnEndCeremony();

    /// The result has closed.
    void EndCeremony();

private:
    Ref<Node> fishSpot;
    Ref<Node> body;
    Ref<Animator> finalJumpAnim;
    AudioClip fanfareClip;
};

/// Sits on what the landing's clips move, and takes their end.
class CatchFishEvent : public Behaviour {
public:
    static void Declare(Binder<CatchFishEvent>& bind);

private:
    void OnEndCatchFishAnimation() { BattleCeremony::Instance()->OnEndCeremony(); }
};

} // namespace tw
