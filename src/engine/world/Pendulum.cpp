/*
 * Swings a node below its anchor by letting the bob fall freely for a frame and then pulling it
 * back to the string's length.
 */
#include "engine/world/Pendulum.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {

namespace {
constexpr Vec3 UP(0, 1, 0);

/// An anchor that jumps across the scene would otherwise send the bob spinning.
constexpr float TOP_SPEED = 6;
} // namespace

TW_BEHAVIOUR(Pendulum, Behaviour)
{
    TW_FIELDS(length, damping);
    TW_OPTIONAL(anchor);
}

void Pendulum::HangFrom(Node* node)
{
    anchor = node;
    if (!anchor) return;
    velocity = {};
    bob = anchor->Position() - UP * length;
    GetNode().SetPosition(bob);
}

void Pendulum::Update()
{
    const float seconds = Time::DeltaTime();
    // The velocity is found by dividing by the time passed, so a frame of no time must be skipped.
    if (!anchor || seconds <= 0) return;

    const Vec3 pivot = anchor->Position();
    const Vec3 toPivot = pivot - (bob + (velocity + UP * GRAVITY * seconds) * seconds);
    const Vec3 string = glm::length(toPivot) > 0 ? glm::normalize(toPivot) : UP;
    const Vec3 moved = pivot - string * length - bob;

    // Movement along the string is taken out, leaving the swing.
    velocity = (moved - string * glm::dot(moved, string)) / seconds * std::exp(-damping * seconds);
    // A speed of 12 is halved, while one below 6 is multiplied by 1.
    velocity *= TOP_SPEED / std::max(glm::length(velocity), TOP_SPEED);
    bob += moved;
    GetNode().SetPosition(bob);
    GetNode().SetRotation(Quat(UP, string));
}

} // namespace tw
