/*
 * Draws the fishing line anew in each LateUpdate. While a float exists, `phase` picks the curve,
 * and in FREE, or with no float, the battle's state does. A catch runs through ResetLure, OnCast,
 * OnFly, StartHookset and StartBattle, while the landing follows from the flight's own clock.
 * `dtime` times the flight, the sinking and the tightening in turn, so each stage relies on the
 * one before it to leave the clock at zero. LineBroken starts the separate clock `failTime`, which
 * drives the fall and the last changes of battle state.
 */
#include "battle/rod/FishLineRenderer.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/ceremony/FishingResult.h"
#include "battle/fish/Fish.h"
#include "battle/rod/LureController.h"
#include "battle/rod/RodController.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Pendulum.h"
#include "foundation/UITools.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

constexpr float LINE_WIDTH = 2;
constexpr int LINE_LAYER = 1;
constexpr Vec3 UP(0, 1, 0);

constexpr float flyTime = 1;
constexpr float FOCUS_FROM = 0.5f;
constexpr float FLIGHT_BOW = 0.3f;
/// The height at which the middle of a waiting line comes to rest.
constexpr float REST_HEIGHT = 1;
constexpr float TIGHTEN_TIME = 0.1f;
constexpr float JUMP_SAG = 0.5f;

constexpr float SNAP_TIME_SCALE = 0.5f;
constexpr float RECOIL_TIME = 0.2f;
constexpr float RECOIL_SAG = 0.5f;
constexpr float SUNK_HEIGHT = -2;
/// The share of the fall from which the state is FAIL_MID.
constexpr float MID_FALL = 0.2f;

constexpr float REDDENS_FROM = 0.5f;

Vec3 Between(Vec3 one, Vec3 other)
{
    return (one + other) * 0.5f;
}

} // namespace

TW_BEHAVIOUR(FishLineRenderer, Behaviour)
{
    TW_FIELDS(initLineColor, midZGap, brokenHeight, brokenTime, firstJumpYGap, snapClip);
    TW_FIELDS(vectorLine, destination, floatAnchor, fishEndPoint, fish);
    TW_HANDLERS(SetLineWidth);
}

void FishLineRenderer::Awake()
{
    SingletonBehaviour::Awake();
    SetLineWidth(LINE_WIDTH);
    UpdateLineColor(0);
}

void FishLineRenderer::SetLineWidth(float value)
{
    vectorLine->width = value;
}

void FishLineRenderer::SetOnDisplay(bool on)
{
    vectorLine->GetNode().SetLayer(on ? FishingResult::LAYER : LINE_LAYER);
}

void FishLineRenderer::UpdateLineColor(float tension)
{
    shownTension = tension;
    // The share of red grows from 0 at REDDENS_FROM to 1 at full tension: 0.75 gives
    // InverseLerp(0.5, 1, 0.75) = 0.5, half way to red.
    vectorLine->color = Lerp(initLineColor, Color::RED, InverseLerp(REDDENS_FROM, 1, tension));
}

void FishLineRenderer::ResetLure()
{
    DestroyLure();
    SetOnDisplay(false);
    UpdateLineColor(0);

    // Fetched again for each float, because the rod's nodes are destroyed together with the map.
    endOfRod = Battle::Instance()->rodController->endOfRod;
    floatAnchor->SetLocalEuler({});
    lure = &Instantiate("TestFloat", *floatAnchor);
    lure->Get<Pendulum>()->HangFrom(endOfRod.Get());
    lureController = lure->GetInChildren<LureController>();

    fish->StowBody();
    fish->SetEnabled(true);
    phase = Phase::FREE;
}

void FishLineRenderer::DestroyLure()
{
    // `lure` is emptied before its node is destroyed, so LateUpdate takes the path without a float
    // from then on.
    UITools::Destroy(std::exchange(lure, nullptr).Get());
    lureController = nullptr;
}

void FishLineRenderer::OnCast()
{
    phase = Phase::SWINGING;
    bCastingCamera = true;
    // From here LateUpdate pins the float to the rod's tip, and a running pendulum would move it
    // as well.
    lure->Get<Pendulum>()->SetEnabled(false);
}

void FishLineRenderer::OnFly()
{
    floatAnchor->SetLocalEuler({});
    destination->SetLocalPosition({0, 0, Battle::Instance()->fishStartPosition});
    const Vec3 from = RodTip();
    const Vec3 to = destination->Position();
    const Vec3 middle = Between(from, to);
    // The middle control point keeps the tip's height, so the float leaves almost level and drops
    // late. From height 3 down to 0 it lies at 3, not at 1.5.
    splinePath = {from, Vec3(middle.x, from.y, middle.z), to};

    phase = Phase::FLYING;
    lureController->Fly();
    dtime = 0;
}

void FishLineRenderer::StartHookset()
{
    phase = Phase::BITTEN;
    lureController->Hookset();
}

void FishLineRenderer::StartBattle()
{
    phase = Phase::FREE;
    DestroyLure();
    fish->StartBattle();
}

void FishLineRenderer::LineBroken()
{
    Time::SetScale(SNAP_TIME_SCALE);
    // Has to come before the state becomes FAILING, since the test looks for CASTING: a line that
    // snaps with the float out falls from the float, any other from the fish's mouth.
    failPosition = Battle::battleState == Battle::CASTING && lure ? lure->Position() : fish->EndOfMouth().Position();
    Battle::battleState = Battle::FAILING;
    Battle::ShowSplash(*Battle::Instance()->jumpSplash_Big.at(0), failPosition);
    SoundManager::Instance()->PlayEffect(BattleUI::Instance()->smallFishJump);
    SoundManager::Instance()->PlayEffect(snapClip);
    failTime = 0;
    // This also zeroes Tension(), by which the rod bends.
    UpdateLineColor(0);
    Vibration::Instance()->VibrateShake();
}

Vec3 FishLineRenderer::LineAnchor() const
{
    return lureController ? lureController->LineAnchorPos() : Vec3(0);
}

void FishLineRenderer::Draw(std::initializer_list<Vec3> through)
{
    vectorLine->SetSpline(through);
}

void FishLineRenderer::DrawSlack(std::initializer_list<Vec3> through)
{
    vectorLine->SetSpline(through);
    std::vector<Vec3> points = vectorLine->Points();
    const float lowest = LineAnchor().y;
    // The sampled points are raised, not the control points, because a spline can dip between
    // control points that are themselves high enough.
    for (Vec3& point : points) point.y = std::max(point.y, lowest);
    vectorLine->SetPoints(std::move(points));
}

// After the animation, so that the line is never a frame behind the rod or the fish.
void FishLineRenderer::LateUpdate()
{
    // The rod goes with the map, a moment before the scene.
    if (!endOfRod) return vectorLine->SetPoints({});
    if (!lure) return FollowBattle();

    switch (phase) {
    case Phase::SWINGING:
        lure->SetLocalEuler({});
        lure->SetPosition(RodTip());
        return FollowBattle();
    case Phase::FLYING: return Fly();
    case Phase::WAITING: return Settle();
    case Phase::BITTEN: return Tighten();
    case Phase::FREE: return FollowBattle();
    }
}

void FishLineRenderer::Fly()
{
    CameraMovement& camera = *CameraMovement::Instance();
    dtime += Time::DeltaTime();
    // The flag is only taken once half the flight is over, and then just once. At 0.52 s the
    // camera gets the remaining 0.48 s for its focus.
    if (dtime >= FOCUS_FROM && std::exchange(bCastingCamera, false)) camera.Focusing(flyTime - dtime);

    // Tested before the clamp, after which `dtime` could no longer exceed `flyTime`.
    const bool arrived = dtime > flyTime;
    dtime = std::min(dtime, flyTime);
    lure->SetPosition(SplinePoint(splinePath, dtime / flyTime));
    Draw({RodTip(), Between(RodTip(), LineAnchor()) + UP * FLIGHT_BOW, LineAnchor()});
    camera.SetCastingZoom(dtime / flyTime);
    if (arrived) Land();
}

void FishLineRenderer::Land()
{
    phase = Phase::WAITING;
    fishEndPoint->SetPosition(destination->Position());
    // The height from which Settle lets the middle of the line fall.
    highest = Between(RodTip(), LineAnchor()).y;
    lure->SetLocalEuler({});
    lureController->Land();
    landing = false;
    dtime = 0;
    CameraMovement::Instance()->SetRadialBlurEffet(false);
}

// The middle of the line falls freely from `highest` until it reaches REST_HEIGHT, then stays
// there, drawn towards the rod. A start at or below REST_HEIGHT counts as rest on the first frame.
void FishLineRenderer::Settle()
{
    Vec3 middle = Between(RodTip(), lure->Position());
    if (landing) {
        middle.y = REST_HEIGHT;
        middle.z -= midZGap / 2;
        // Held at zero while the line rests, so that a bite finds Tighten's clock at its start.
        dtime = 0;
    } else {
        middle.y = std::max(highest + 0.5f * GRAVITY * dtime * dtime, REST_HEIGHT);
        // The exact comparison works because std::max returns REST_HEIGHT itself once the fall has
        // passed it.
        landing = middle.y == REST_HEIGHT;
        dtime += Time::DeltaTime();
    }
    DrawSlack({RodTip(), middle, LineAnchor()});
}

void FishLineRenderer::Tighten()
{
    if (dtime >= TIGHTEN_TIME) return Draw({RodTip(), LineAnchor()});

    const Vec3 centre = Between(RodTip(), lure->Position());
    // At time 0 this continues Settle's resting curve. With the tip at z 0, the float at 20 and a
    // gap of 4, `near` is -4 and the middle (-4 + 20) / 2 = 8, as 10 - 4 / 2 is there. It ends at
    // (10 + 20) / 2 = 15, after which the line is straight.
    const float near = Lerp(RodTip().z - midZGap, centre.z, dtime / TIGHTEN_TIME);
    DrawSlack({RodTip(), {centre.x, REST_HEIGHT, (near + lure->Position().z) / 2}, LineAnchor()});
    dtime += Time::DeltaTime();
}

void FishLineRenderer::FollowBattle()
{
    switch (Battle::battleState) {
    case Battle::CATCH:
    case Battle::BATTLE: return FollowFish();
    case Battle::FAILING:
    case Battle::FAIL_MID: return Fall();
    case Battle::FAIL: return DrawFall();
    case Battle::CEREMONY:
    case Battle::RESULT:
        return Draw({FishingResult::Instance()->startLinePos->Position(), fish->EndOfMouth().Position()});
    case Battle::READY:
    case Battle::CASTING: return Draw({RodTip(), LineAnchor()});
    }
}

void FishLineRenderer::FollowFish()
{
    Vec3 mouth = fish->EndOfMouth().Position();
    // A swimming fish is below the surface, so the line ends at height 0 straight above its mouth.
    if (!fish->IsFirstJump && fish->state != Fish::FishState::JUMP) return Draw({RodTip(), {mouth.x, 0, mouth.z}});

    // A jump begins and ends deep down, where the line would seem to pass the splash.
    mouth.y = std::max(mouth.y, 0.0f);
    // The sag vanishes within a second of the jump's start: with JUMP_SAG, 0.4 s leaves 0.5 * 0.6
    // = 0.3. The clock is only counted up here, so a new jump needs it set back to zero.
    const float sag = (fish->IsFirstJump ? firstJumpYGap : JUMP_SAG) * (1 - Clamp01(Falldtime));
    Draw({RodTip(), Between(RodTip(), mouth) - UP * sag, mouth});
    Falldtime += Time::DeltaTime();
}

void FishLineRenderer::Fall()
{
    DrawFall();
    // With a `brokenTime` of 1, FAIL_MID begins at 0.2 + 0.2 = 0.4 s and FAIL after 1.2 s.
    if (failTime >= RECOIL_TIME && (failTime - RECOIL_TIME) / brokenTime >= MID_FALL)
        Battle::battleState = Battle::FAIL_MID;
    // Comes after the FAIL_MID test, so that a long frame which passes both marks ends in FAIL. It
    // also ends the slow motion that LineBroken began.
    if (failTime > brokenTime + RECOIL_TIME) {
        Time::SetScale(1);
        Battle::battleState = Battle::FAIL;
    }
    failTime += Time::DeltaTime();
}

// Only the height of the loose end changes: it springs from 0 to `brokenHeight` during the recoil,
// then sinks evenly to SUNK_HEIGHT.
void FishLineRenderer::DrawFall()
{
    float sag = RECOIL_SAG;
    if (failTime < RECOIL_TIME) {
        failPosition.y = brokenHeight * Eased(Ease::OUT_QUART, failTime / RECOIL_TIME);
    } else {
        // Clamped because FollowBattle keeps drawing the fall in FAIL, when `failTime` is past its
        // end.
        const float fallen = Clamp01((failTime - RECOIL_TIME) / brokenTime);
        failPosition.y = Lerp(brokenHeight, SUNK_HEIGHT, fallen);
        sag = fallen * brokenHeight / 2;
    }
    Draw({RodTip(), Between(RodTip(), failPosition) - UP * sag, failPosition});
}

} // namespace tw
