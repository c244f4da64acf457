/*
 * Moves the fish's carrier by two separate angles, yaw for the spin and swing for the sway. A
 * touch adds speed to the swing and starts Spin, which feeds yaw frame by frame. Update meanwhile
 * damps the swing, draws yaw back to the front and has Pose write both to the node.
 */
#include "battle/ceremony/RotateAround.h"

#include "battle/fish/Fish.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

constexpr int64_t TOUCH_VIBRATION_MILLIS = 200;
constexpr int SLOWEST_SPIN = 60;
constexpr int FASTEST_SPIN = 119;
constexpr float SPIN_SHARE = 0.5f;
constexpr float SPIN_ENDS_AT = 5;

constexpr float SWING_FREQUENCY = 3.4f;
constexpr float SWING_DAMPING = 1.1f;
/// The line's twist, which turns the fish back, per second.
constexpr float UNTWIST_RATE = 0.45f;

} // namespace

TW_BEHAVIOUR(RotateAround, Behaviour)
{
    TW_FIELDS(target, power);
    TW_HANDLERS(StartRot, StopRot);
}

void RotateAround::OnEnable()
{
    yaw = swing = swingSpeed = 0;
    Pose();
}

void RotateAround::OnTouch()
{
    // Ends a spin still under way, so that quick taps don't add up; the yaw reached so far is
    // kept.
    StopRot();
    Push(power);
    FishLineRenderer::Instance()->fish->SetAnimatorBool("IsTouch", true);
    StartRot();
    Vibration::Instance()->VibrateOnTime(TOUCH_VIBRATION_MILLIS);
}

void RotateAround::StartRot()
{
    StartRoutine(Spin());
}

Routine RotateAround::Spin()
{
    // Whatever leaves `angle` goes into yaw, so a start of 60 adds about 55 degrees over some five
    // seconds, at nearly any frame rate.
    for (auto angle = float(Random::Range(SLOWEST_SPIN, FASTEST_SPIN + 1)); angle > SPIN_ENDS_AT;) {
        const float step = angle * Time::DeltaTime() * SPIN_SHARE;
        yaw += step;
        angle -= step;
        co_await NextFrame();
    }
}

void RotateAround::Push(float force)
{
    // A swing from rest with speed A times the frequency reaches about A: a force of 10 gives 34
    // degrees a second and, with the damping, a little under 10 degrees.
    swingSpeed += force * SWING_FREQUENCY;
}

void RotateAround::Update()
{
    const float seconds = Time::DeltaTime();
    // The new speed is worked out first and then moves the swing; the other order would feed
    // energy into the oscillation.
    swingSpeed -= (swing * SWING_FREQUENCY * SWING_FREQUENCY + swingSpeed * SWING_DAMPING) * seconds;
    swing += swingSpeed * seconds;
    // The remainder lies between -180 and 180, so the fish turns back the shorter way: at 350 it
    // is -10, and yaw climbs towards 360.
    yaw -= std::remainder(yaw, 360.0f) * UNTWIST_RATE * seconds;
    Pose();
}

void RotateAround::Pose()
{
    const Quat rotation = FromEuler({0, yaw, swing});
    const Vec3 pivot = target->LocalPosition();
    GetNode().SetLocalRotation(rotation);
    // Offsets the node so that the pivot maps onto itself: rotation * pivot + (pivot - rotation *
    // pivot) = pivot. Without it the fish would turn about the node's origin.
    GetNode().SetLocalPosition(pivot - rotation * pivot);
}

} // namespace tw
