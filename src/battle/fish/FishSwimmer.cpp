/*
 * Moves and poses the hooked fish every frame from the state of the battle. Carry takes a model
 * and sets the starting pose, Update then eases heading, roll and depth towards what WantedHeading
 * and CurrentManner ask for, and Release ends it by clearing the model. The length is not stored
 * apart: Carry writes it as the scale of sizemaker, and Update reads it back from there.
 */
#include "battle/fish/FishSwimmer.h"

#include "art/fish/FishModel.h"
#include "battle/Battle.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/ParticleEmitter.h"

namespace tw {

namespace {

// Headings are in degrees from straight out to sea. A fish shows best from the side, so none is far from 90.
constexpr float RUNNING_HEADING = 62;
constexpr float BOLTING_HEADING = 85;
constexpr float REELED_HEADING = 122;

// The share of the remaining turn made per second. At 60 frames a second a frame closes about 5
// percent of what is left, so a turn starts fast and eases out.
constexpr float TURN_RATE = 3.2f;
constexpr float SETTLE_RATE = 4;
/// The turn still to make at which the body is bent to the full.
constexpr float SHARPEST_TURN = 70;

/// The line meets the water this share of the fish's length ahead of its middle.
constexpr float LEAD = 0.36f;
/// From this far down the water hides it.
constexpr float HIDDEN_DEPTH = 2.2f;
constexpr float ESCAPE_SPEED = 7;
constexpr float ESCAPE_DIVE = 0.5f;

bool LineHasSnapped()
{
    return Battle::battleState == Battle::FAILING || Battle::battleState == Battle::FAIL_MID ||
           Battle::battleState == Battle::FAIL;
}

} // namespace

TW_BEHAVIOUR(FishSwimmer, Behaviour)
{
    TW_FIELDS(sizemaker, wake);
}

// The heading starts at its goal and the roll and escape at 0, so nothing carries over from the
// fish before. The closing Update needs the model and scale set above it, and places the fish at
// once instead of a frame later.
void FishSwimmer::Carry(FishModel& fish, float length)
{
    model = &fish;
    sizemaker->SetLocalScale(Vec3(length));
    heading = WantedHeading();
    roll = escaped = 0;
    depth = HIDDEN_DEPTH;
    wake->Play();
    Update();
}

void FishSwimmer::Release()
{
    model = nullptr;
    wake->Stop();
}

// The order of the tests is the priority. A snapped line wins even over a stun or an HP of 0, and
// a spent fish lies over even if its state is still CRAZY. Fever alone is enough for RAGING, but
// only after those cases.
FishSwimmer::Manner FishSwimmer::CurrentManner()
{
    constexpr Manner CRUISING{.effort = 0.6f, .thrash = 0.05f, .roll = 0, .depth = 0.1f};
    constexpr Manner RAGING{.effort = 0.95f, .thrash = 0.45f, .roll = 0, .depth = 0.03f};
    constexpr Manner BOLTING{.effort = 1, .thrash = 0.25f, .roll = 0, .depth = 0};
    constexpr Manner SPENT{.effort = 0.1f, .thrash = 0.1f, .roll = 55, .depth = 0.03f};

    const FishData& data = *Battle::Instance()->fishData;
    if (LineHasSnapped()) return BOLTING;
    if (data.currentHP <= 0 || data.fishBattleState == FishBattleState::STUN) return SPENT;
    if (data.fishBattleState == FishBattleState::CRAZY) return BOLTING;
    return data.fishBattleState == FishBattleState::RAGE || data.isFever ? RAGING : CRUISING;
}

// The sign is the side and the size is the angle; a directive of 0 counts as -1. With directive 1
// and a negative distanceFlag the fish heads for 122, past side-on and so back towards the rod,
// but once the line has snapped it gets 62 instead.
float FishSwimmer::WantedHeading()
{
    const Fish& fish = *FishLineRenderer::Instance()->fish;
    const float side = fish.directive != 0 ? float(fish.directive) : -1;
    if (Battle::Instance()->fishData->fishBattleState == FishBattleState::CRAZY) return side * BOLTING_HEADING;
    return side * (fish.distanceFlag < 0 && !LineHasSnapped() ? REELED_HEADING : RUNNING_HEADING);
}

void FishSwimmer::Update()
{
    if (!model) return;
    const float seconds = Time::DeltaTime();
    const float length = sizemaker->LocalScale().z;
    const Manner manner = CurrentManner();
    const float turnLeft = WantedHeading() - heading;

    heading += turnLeft * Clamp01(TURN_RATE * seconds);
    roll = Lerp(roll, heading < 0 ? -manner.roll : manner.roll, SETTLE_RATE * seconds);
    depth = Lerp(depth, manner.depth * model->Size().y * length, SETTLE_RATE * seconds);
    if (LineHasSnapped()) {
        escaped += ESCAPE_SPEED * seconds;
        wake->Stop();
    }

    model->effort = manner.effort;
    model->thrash = manner.thrash;
    // A change of side from -62 to 62 leaves 124 degrees, or 1.77 of the sharpest turn, which is
    // held at 1. The bend fades as the heading catches up.
    model->turn = std::clamp(turnLeft / SHARPEST_TURN, -1.0f, 1.0f);

    const Vec3 ahead = FromEuler({0, heading, 0}) * Vec3(0, 0, 1);
    sizemaker->SetLocalEuler({0, heading, roll});
    // The parent's origin is where the line meets the water, so the middle lies behind it: 0.72
    // back for a length of 2. Half a second after a snap, escaped is 3.5, which puts the middle
    // 2.78 ahead and 1.75 deeper.
    sizemaker->SetLocalPosition(ahead * (escaped - LEAD * length) - Vec3(0, depth + escaped * ESCAPE_DIVE, 0));
}

} // namespace tw
