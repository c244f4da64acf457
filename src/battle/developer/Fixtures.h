#pragma once

#include "engine/scene/Node.h"

namespace tw {

class LineRenderer;

// Benches for trying out one thing at a time. No scene of the game holds them.

/// Spins its node about `target` when touched, slowing by one degree a second each second.
class TestTouchFish : public Behaviour {
public:
    static void Declare(Binder<TestTouchFish>& bind);

    /// Does nothing while it spins.
    void OnTouch();
    void StartRot();
    void StopRot() { spin.Stop(); }

private:
    Routine Spin();

    Ref<Node> target;
    RoutineHandle spin;
};

/// Draws a line from `fivot` to `fishMouth`.
class TestFishLineRender : public Behaviour {
public:
    static void Declare(Binder<TestFishLineRender>& bind);

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Node> fishMouth;
    Ref<Node> fivot;
    Ref<LineRenderer> vectorLine;
};

} // namespace tw
