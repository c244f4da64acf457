#pragma once

#include "engine/motion/Tween.h"
#include "foundation/Singleton.h"

namespace tw {

class Animator;
class RodModel;

/// Moves the rod in the player's hand: tilted by the gyroscope at rest, lowered at the hook set, steered in the fight.
class RodController : public CachedBehaviour {
public:
    static void Declare(Binder<RodController>& bind);

    /// Takes the look of that rod of the table.
    void SetModel(uint32_t rodID);

    /// One frame of steering towards `targetValue`: 1 is the knob at the left end, -1 at the right.
    void UpdateRodRotation(float targetValue, float dtime);

    void SetOnGyro(bool on);
    void SetShake(bool on);

    /// Starts the swing into the battle pose.
    void SetBattleRotation();

    /// Back to rest.
    void EndBattle();

    Ref<Node> rodParentTrans;
    Ref<Node> endOfRod;
    Ref<Animator> rodAnimator;
    Ref<Animator> reelAnimator;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Routine SwingToBattlePose();
    void FollowGyro();

    void Casting();
    void PlayRodCastingEffect();
    void PlayReelReleaseEffect();
    void OnRodReady();
    void OnReelReady();

    Ref<RodModel> model;
    Tween mySequence;
    bool _onGyro = false;
};

} // namespace tw
