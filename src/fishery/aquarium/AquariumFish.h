#pragma once

#include "engine/scene/Node.h"

namespace tw {

class Animator;

/// Makes a fish roam around the tank it is in: it idles, turns towards a random point, cruises, and idles again. Its
/// speeds are in units a frame.
class AquariumFish : public Behaviour {
public:
    static void Declare(Binder<AquariumFish>& bind);

private:
    void Awake() override;
    void OnEnable() override { SetIdle(); }
    void Update() override;
    void SetIdle();

    /// The animator calls it as its turning state begins.
    void ChangeDirection();
    void Turn();

    Ref<Animator> fishAnimator;
    float speed = 0;
    float turnDTime = 0;
    float turnSpeed = 0;
    Vec3 destination{0};
    bool changeDir = false;
};

} // namespace tw
