#pragma once

#include "foundation/Singleton.h"

namespace tw {

/// Carries the displayed fish: it swings on its line when pushed, and a tap spins it about `target`. Left alone, it
/// turns its best side to the player again.
class RotateAround : public SingletonBehaviour<RotateAround> {
public:
    static void Declare(Binder<RotateAround>& bind);

    void OnTouch();
    void StartRot();
    void StopRot() { StopAllRoutines(); }

    /// Sets it swinging by about that many degrees.
    void Push(float force);

private:
    void OnEnable() override;
    void Update() override;

    Routine Spin();
    void Pose();

    Ref<Node> target;
    float power = 0;

    float yaw = 0;
    float swing = 0;
    float swingSpeed = 0;
};

} // namespace tw
