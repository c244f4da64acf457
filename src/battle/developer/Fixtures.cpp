/*
 * Two small benches: one circles its node about a target at a falling speed, the other redraws a
 * two-point line each frame. They share no state.
 */
#include "battle/developer/Fixtures.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/world/LineRenderer.h"

namespace tw {

namespace {
constexpr int SLOWEST_SPIN = 20;
constexpr int FASTEST_SPIN = 44;
constexpr int LINE_SEGMENTS = 20;
} // namespace

TW_BEHAVIOUR(TestTouchFish, Behaviour)
{
    TW_FIELDS(target);
    TW_HANDLERS(OnTouch, StartRot, StopRot);
}

void TestTouchFish::OnTouch()
{
    if (!spin.Running()) StartRot();
}

void TestTouchFish::StartRot()
{
    spin = StartRoutine(Spin());
}

Routine TestTouchFish::Spin()
{
    Node& node = GetNode();
    // Here `angle` is a speed in degrees per second that also sets the duration: a start of 20
    // runs for about 20 seconds and turns some 200 degrees in all.
    for (auto angle = float(Random::Range(SLOWEST_SPIN, FASTEST_SPIN + 1)); angle >= 0; angle -= Time::DeltaTime()) {
        const Quat turn = FromEuler({0, angle * Time::DeltaTime(), 0});
        // The same turn goes to the offset and to the node's own rotation, so the node keeps the
        // same side towards the target.
        node.SetPosition(target->Position() + turn * (node.Position() - target->Position()));
        node.SetRotation(turn * node.Rotation());
        co_await NextFrame();
    }
}

TW_BEHAVIOUR(TestFishLineRender, Behaviour)
{
    TW_FIELDS(fishMouth, fivot);
}

void TestFishLineRender::Awake()
{
    vectorLine = &GetNode().Add<LineRenderer>();
    vectorLine->segmentCount = LINE_SEGMENTS;
    vectorLine->width = 1;
}

void TestFishLineRender::LateUpdate()
{
    // Drawn in LateUpdate, so that the line follows whatever moved its ends during Update.
    vectorLine->SetSpline(std::array{fivot->Position(), fishMouth->Position()});
}

} // namespace tw
