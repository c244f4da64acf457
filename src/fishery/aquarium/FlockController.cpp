/*
 * Swims a fish back and forth along the tank's length, clear of its neighbours. Nothing moves
 * until Release adds the body and places it. From then on Update picks a waypoint on the far side
 * when the last is reached, steers by the waypoint and Avoidance together, and moves along the new
 * heading. The body's bend and effort follow from the turning rate and pace.
 */
#include "fishery/aquarium/FlockController.h"

#include "art/fish/FishModel.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace tw {

namespace {

constexpr float ARRIVAL = 0.5f;
constexpr float MAX_PITCH = 0.3f;
constexpr float MAX_YAW_ERROR = 1;
constexpr float AGILITY = 4;
constexpr float AVOIDANCE = 1.4f;
constexpr float CONTAINMENT = 6;
constexpr float CROWD_DETAIL = 0.55f;
constexpr float FADE_IN_SECONDS = 0.4f;

// The area holds half extents around the centre, so an x of 5 spans -5 to 5.
Vec3 RandomPointIn(Vec3 area)
{
    return area * Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

} // namespace

TW_BEHAVIOUR(FlockController, Behaviour)
{
    TW_FIELDS(area, speed);
}

void FlockController::Release(uint16_t fishId, float bodyLength)
{
    length = bodyLength;
    Node& body = GetNode().Add<Node>();
    body.SetLayer(GetNode().Layer());
    body.SetLocalScale(Vec3(length));
    model = &body.Add<FishModel>(fishId);
    model->color.a = 0;
    model->detail = CROWD_DETAIL;

    GetNode().SetLocalPosition(RandomPointIn(area));
    ChooseWaypoint();
    yaw = std::copysign(PI / 2, waypoint.x);
    // Starts at cruising speed instead of gathering it from rest.
    pace = cruise;
}

void FlockController::ChooseWaypoint()
{
    waypoint = RandomPointIn(area);
    // Puts the waypoint on the other side of the middle: with area.x at 5, a fish at 3 heads for
    // an x between -5 and -2.
    waypoint.x = std::copysign(area.x * Random::Range(0.4f, 1.0f), -GetNode().LocalPosition().x);
    cruise = Random::Range(speed.x, speed.y);

    // It turns about through the middle of the tank, and not out of it.
    turnSide = std::sin(yaw) * GetNode().LocalPosition().z;
}

Vec3 FlockController::Avoidance() const
{
    Vec3 away{0};
    const Node& school = *GetNode().Parent();
    for (int i = 0; i < school.ChildCount(); ++i) {
        const Vec3 offset = GetNode().LocalPosition() - school.Child(i).LocalPosition();
        const float distance = glm::length(offset);
        const float room = ARRIVAL + length / 2;
        // The push shrinks evenly to nothing at the edge of the room. For a length of 1 the room
        // is 1, and a neighbour at 0.25 pushes by 0.25 * (4 - 1) = 0.75. The test for 0 leaves out
        // the fish itself and avoids a division by zero.
        if (distance > 0 && distance < room) away += offset * (1 / distance - 1 / room);
    }
    const Vec3 position = GetNode().LocalPosition();
    // Zero inside the area; 0.1 outside it, the pull back is 0.6.
    away += (glm::clamp(position, -area, area) - position) * CONTAINMENT;

    // Fish pass over and beside one another; they do not back away.
    return away * Vec3(0, 1, 1);
}

void FlockController::Update()
{
    if (!model) return;
    const float seconds = Time::DeltaTime();
    Node& node = GetNode();
    // Only x counts, and the sign makes passing the waypoint count as arriving. For one at -3, a
    // fish at -2.4 has 0.6 to go, and at -2.6 it has arrived.
    if ((waypoint.x - node.LocalPosition().x) * glm::sign(waypoint.x) < ARRIVAL) ChooseWaypoint();

    Steer(glm::normalize(waypoint - node.LocalPosition()) + Avoidance() * AVOIDANCE, seconds);
    pace = Lerp(pace, cruise, seconds);
    node.SetLocalEuler(glm::degrees(Vec3(pitch, yaw, 0)));
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * Vec3(0, 0, pace * seconds));

    model->turn = std::clamp(-yawRate * 0.5f, -1.0f, 1.0f);
    model->effort = Lerp(0.2f, 0.55f, InverseLerp(speed.x, speed.y, pace)) + std::abs(yawRate) * 0.12f;
    model->color.a = MoveTowards(model->color.a, 1, seconds / FADE_IN_SECONDS);
}

void FlockController::Steer(Vec3 wanted, float seconds)
{
    // The remainder gives the shorter way round: from a yaw of 3 to -3 it is about 0.28, not -6.
    float error = std::remainder(std::atan2(wanted.x, wanted.z) - yaw, 2 * PI);
    // Beyond a quarter turn the side is fixed by turnSide, so the fish does not waver between left
    // and right when the waypoint is behind it.
    if (std::abs(error) > PI / 2) error = std::copysign(error, turnSide);
    yawRate = Lerp(yawRate, std::clamp(error, -MAX_YAW_ERROR, MAX_YAW_ERROR) * damping, seconds * AGILITY);
    yaw += yawRate * seconds;
    // A positive pitch points the nose down, hence the minus.
    pitch = Lerp(pitch, std::clamp(-wanted.y, -MAX_PITCH, MAX_PITCH), seconds * damping);
}

} // namespace tw
