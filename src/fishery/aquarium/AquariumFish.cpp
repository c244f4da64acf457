/*
 * Moves a fish by a cycle that timers and the animator drive together. SetIdle waits and then
 * raises IsChangeDir, ChangeDirection picks a point, Turn steers there over many frames, and a
 * timer leads back to SetIdle. Update moves the fish forward in each of these phases, so only
 * speed and heading tell them apart.
 */
#include "fishery/aquarium/AquariumFish.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "fishery/aquarium/AquariumTank.h"

namespace tw {

namespace {

constexpr float turnMinSpeed = 0.01f;
constexpr float turnMaxSpeed = 0.03f;
constexpr float minSpeed = 0.01f;
constexpr float maxSpeed = 0.03f;

Vec3 RotateTowards(Vec3 heading, Vec3 wanted, float maxRadians)
{
    const Vec3 axis = glm::cross(heading, wanted);
    const float sine = glm::length(axis);
    // Parallel vectors give no axis to turn about, and the division below would be by zero.
    if (sine == 0) return heading;
    // The wanted vector need not be unit length, because atan2 depends only on the ratio of sine
    // to cosine.
    return glm::angleAxis(std::min(std::atan2(sine, glm::dot(heading, wanted)), maxRadians), axis / sine) * heading;
}

} // namespace

TW_BEHAVIOUR(AquariumFish, Behaviour)
{
    TW_HANDLERS(ChangeDirection);
}

void AquariumFish::Awake()
{
    fishAnimator = GetInChildren<Animator>();
}

void AquariumFish::SetIdle()
{
    changeDir = false;
    speed = minSpeed;
    After(float(Random::Range(2, 5)), [this] { fishAnimator->SetBool("IsChangeDir", true); });
    fishAnimator->SetBool("IsMove", false);
}

void AquariumFish::ChangeDirection()
{
    fishAnimator->SetBool("IsChangeDir", false);
    changeDir = true;
    turnDTime = 0;
    destination = GetInParent<AquariumTank>()->GetRandomPoint();
    speed = maxSpeed;
    turnSpeed = Random::Range(turnMinSpeed, turnMaxSpeed);
}

void AquariumFish::Update()
{
    if (changeDir) Turn();
    GetNode().SetPosition(GetNode().Position() + GetNode().Forward() * speed);
}

void AquariumFish::Turn()
{
    const Vec3 way = destination - GetNode().Position();
    GetNode().SetRotation(LookRotation(RotateTowards(GetNode().Forward(), way, turnDTime)));
    turnDTime += Time::DeltaTime() * turnSpeed;
    // Goes on until within one unit of the point, or until turnDTime passes 1, which bounds a turn
    // that does not get there.
    if (turnDTime <= 1 && glm::dot(way, way) >= 1) return;

    changeDir = false;
    fishAnimator->SetBool("IsMove", true);
    speed = Random::Range(minSpeed, maxSpeed);
    After(Random::Range(1.0f, 3.0f), [this] { SetIdle(); });
}

} // namespace tw
