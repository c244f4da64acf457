/*
 * Moves the fishing camera on several nodes, so that one movement does not overwrite another:
 * LateUpdate tips framing towards the fish, Focus pitches parentTrans, Shake moves camMove and
 * Sway moves the camera's own node. The field of view has no such layers; jumpZoom and feverZoom
 * keep SetTensionZoom off it while a jump or fever holds it. ReleaseZoom and GlideToRest take
 * their easing and follow-up from the members zoomEasy and onZoomEnd, which their callers share.
 * InitCameraAxis stops all routines and puts everything at rest, so a new movement has to start
 * after it.
 */
#include "battle/camera/CameraMovement.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/ceremony/FishingResult.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraEffects.h"

namespace tw {

namespace {

constexpr float FOCUS_PITCH = 10;
constexpr float HOOK_RELEASE_TIME = 0.1f;
constexpr float SWAY_REACH = 0.05f;
constexpr float SWAYS_PER_SECOND = 10;
/// The HUD moves this many of its units for each that the camera does.
constexpr float HUD_UNITS = 60;

// How far the view is tipped towards the fish, how high above the water it then aims, and how fast it gets there.
constexpr float FIGHT_FRAMING = 0.4f;
constexpr float JUMP_AIM_HEIGHT = 2.5f;
constexpr float FIGHT_AIM_HEIGHT = 1.6f;
constexpr float FRAMING_RATE = 6;

const Quat NO_ROTATION(1, 0, 0, 0);

// Takes whole turns, not radians: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
float Wave(float turns)
{
    return std::sin(turns * 2 * PI);
}

/// The share of `time` that has passed; 0 of no time at all.
float Progress(float time, float remaining)
{
    return InverseLerp(0, time, time - remaining);
}

// Covers a share of the gap that is still left. Repeated with 0.1, a gap of 10 shrinks to 9 and
// then 8.1; a share of 1 arrives at once.
void Approach(Node& node, Vec3 position, Quat rotation, float share)
{
    node.SetLocalPosition(Lerp(node.LocalPosition(), position, share));
    node.SetLocalRotation(glm::slerp(node.LocalRotation(), rotation, share));
}

void ShiftHud(float x)
{
    // The camera also works while there is no BattleUI, hence the test.
    if (auto* hud = BattleUI::Instance()) hud->GetNode().SetLocalPosition({x, 0, 0});
}

} // namespace

TW_BEHAVIOUR(CameraMovement, Behaviour)
{
    TW_FIELDS(parentTrans, camMove, framing, framingPitch, anim, initPos, initRot, length, amp, speed);
    TW_FIELDS(initFov, castingZoomStart, castingZoomEnd, battleZoomFov, battleZoomTime, hookZoomFov);
    TW_FIELDS(tensionZoomStart, tensionZoomEnd, feverZoomFov, feverZoomTime);
    TW_FIELDS(jumpZoomFov, jumpZoomTime, resultZoomFov, resultZoomTime);
}

void CameraMovement::Awake()
{
    SingletonBehaviour::Awake();
    camera = Get<Camera>();
    effects = Get<CameraEffects>();
}

void CameraMovement::LateUpdate()
{
    const Battle* battle = Battle::Instance();
    float wanted = framingPitch;
    if (battle && battle->startGame) {
        const float aimHeight = jumpZoom ? JUMP_AIM_HEIGHT : FIGHT_AIM_HEIGHT;
        const Vec3 sight = FishLineRenderer::Instance()->fishEndPoint->Position() + Vec3(0, aimHeight, 0) - initPos;
        // A positive pitch looks down, so the height is negated. A sight of 10 ahead and 2 down
        // gives about 11.3 degrees.
        const float pitch = glm::degrees(std::atan2(-sight.y, std::hypot(sight.x, sight.z)));
        // Focus has already pitched parentTrans by FOCUS_PITCH, so only the rest is left to
        // framing. Of 11.3 degrees that is 1.3; with a framingPitch of 0, a jump takes all of it
        // and the normal fight 0.4 of it, about 0.5.
        wanted = Lerp(framingPitch, pitch - FOCUS_PITCH, jumpZoom ? 1 : FIGHT_FRAMING);
    }
    // At 60 frames a second the share is 0.1. The clamp keeps a frame longer than a sixth of a
    // second from overshooting, and unscaled time keeps the framing moving in slow motion.
    Approach(*framing, {}, FromEuler({wanted, 0, 0}), Clamp01(FRAMING_RATE * Time::UnscaledDeltaTime()));
}

void CameraMovement::InitCameraAxis()
{
    StopAllRoutines();
    ShiftHud(0);
    camera->SetFieldOfView(initFov);
    MoveToRest(1);
    camMove->SetLocalPosition({});
    framing->SetLocalEuler({framingPitch, 0, 0});
}

void CameraMovement::MoveToRest(float share)
{
    Approach(*parentTrans, initPos, FromEuler(initRot), share);
    Approach(GetNode(), {}, NO_ROTATION, share);
    Approach(*GetNode().Parent(), {}, NO_ROTATION, share);
}

// Brings the nodes back as well as the zoom, whereas SetZoomInit releases the field of view alone
// and leaves other routines running.
void CameraMovement::ResetCameraAxis(float time, Action onEnd, Ease ease)
{
    anim->Rebind();
    jumpZoom = feverZoom = false;
    SetRadialBlurEffet(false);

    zoomEasy = ease;
    onZoomEnd = std::move(onEnd);
    StartRoutine(GlideToRest(time));
}

Routine CameraMovement::GlideToRest(float time)
{
    const float from = camera->FieldOfView();
    for (float remaining = time; remaining > 0; remaining -= Time::UnscaledDeltaTime()) {
        const float t = Progress(time, remaining);
        camera->SetFieldOfView(Lerp(from, initFov, Eased(zoomEasy, t)));
        // The share applies to what is left, so the nodes run ahead of t: after steps of 0.25 and
        // 0.5, 0.75 * 0.5 = 0.375 of the way remains, not 0.5.
        MoveToRest(t);
        co_await NextFrame();
    }
    // This stops all routines, the present one included, so nothing after it may wait for another
    // frame.
    InitCameraAxis();
    if (onZoomEnd) onZoomEnd();
}

void CameraMovement::SetZoomInit(float time, Action onEnd, Ease ease)
{
    zoomEasy = ease;
    onZoomEnd = std::move(onEnd);
    StartRoutine(ReleaseZoom(initFov, time));
}

// Runs linearly and leaves zoomEasy and onZoomEnd alone, unlike ReleaseZoom.
Routine CameraMovement::Zoom(float toFov, float time)
{
    const float from = camera->FieldOfView();
    for (float elapsed = 0;;) {
        camera->SetFieldOfView(Lerp(from, toFov, InverseLerp(0, time, elapsed)));
        elapsed += Time::UnscaledDeltaTime();
        if (elapsed >= time) co_return;
        co_await NextFrame();
    }
}

Routine CameraMovement::ReleaseZoom(float toFov, float time)
{
    const float from = camera->FieldOfView();
    for (float remaining = time;; remaining -= Time::UnscaledDeltaTime()) {
        camera->SetFieldOfView(Lerp(from, toFov, Eased(zoomEasy, Progress(time, remaining))));
        // Tested after the field of view is set, so one more value is applied when the time has
        // run out, before the follow-up runs.
        if (remaining <= 0) break;
        co_await NextFrame();
    }
    // Emptied before the call, so that the action runs once and may itself store a new one.
    if (const Action onEnd = std::exchange(onZoomEnd, {})) onEnd();
}

void CameraMovement::SetCastingZoom(float v)
{
    camera->SetFieldOfView(Lerp(castingZoomStart, castingZoomEnd, Eased(Ease::OUT_SINE, v)));
}

void CameraMovement::Focusing(float time)
{
    StartRoutine(Focus(time));
}

Routine CameraMovement::Focus(float time)
{
    const float from = parentTrans->LocalEuler().x;
    // Runs on scaled time, so it slows and stops with the game, unlike the zooms. A time of 0
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < time; elapsed += Time::DeltaTime()) {
        parentTrans->SetLocalEuler({Lerp(from, FOCUS_PITCH, elapsed / time), 0, 0});
        co_await NextFrame();
    }
    parentTrans->SetLocalEuler({FOCUS_PITCH, 0, 0});
}

void CameraMovement::StartHook()
{
    StartRoutine(ReleaseZoom(battleZoomFov, battleZoomTime));
}

void CameraMovement::HookZoomIn(float time, bool highZoom)
{
    if (Battle::battleState == Battle::CATCH) StartRoutine(Zoom(highZoom ? jumpZoomFov : hookZoomFov, time));
}

void CameraMovement::HookZoomOut()
{
    zoomEasy = Ease::OUT_QUART;
    StartRoutine(ReleaseZoom(tensionZoomStart, HOOK_RELEASE_TIME));
}

void CameraMovement::SetTensionZoom(float v)
{
    if (jumpZoom || feverZoom) return;
    // The easing puts most of the zoom early: a v of 0.5 already covers about 0.71 of the range.
    camera->SetFieldOfView(Lerp(tensionZoomStart, tensionZoomEnd, Eased(Ease::OUT_SINE, v)));
}

void CameraMovement::JumpZoomIn()
{
    if (Battle::battleState != Battle::BATTLE) return;
    jumpZoom = true;
    preFov = camera->FieldOfView();
    SetRadialBlurEffet(true);
    // Zooms in only. If the view is already narrower than jumpZoomFov it stays as it is, and
    // preFov holds that same value for the way out.
    if (jumpZoomFov < preFov) StartRoutine(Zoom(jumpZoomFov, jumpZoomTime));
}

void CameraMovement::JumpZoomOut()
{
    SetRadialBlurEffet(false);
    StartRoutine(ReleaseZoom(preFov, jumpZoomTime));
}

void CameraMovement::EndJump()
{
    // The flag outlasts JumpZoomOut, so until this call the tension zoom stays off and the camera
    // keeps its full aim at the fish.
    jumpZoom = false;
    StartShake();
}

void CameraMovement::StartFever()
{
    if (Battle::battleState != Battle::BATTLE) return;
    effects->SetVignette(true);
    effects->SetFlash(true);
    // Set before the routine starts, because Sway loops only while it is true. StopFever just
    // clears it, and Sway then zooms out and settles by itself.
    fevering = true;
    StartRoutine(Sway());
}

void CameraMovement::StopFever()
{
    effects->SetVignette(false);
    effects->SetFlash(false);
    fevering = false;
}

Routine CameraMovement::Sway()
{
    const Vec3 rest = GetNode().LocalPosition();
    FeverZoomIn();
    for (float elapsed = 0; fevering; elapsed += Time::UnscaledDeltaTime()) {
        // A swing peaks after 0.025 seconds, a quarter of a turn, at 0.05 units, which moves the
        // HUD by 3.
        Tremble(GetNode(), rest, SWAY_REACH * Wave(elapsed * SWAYS_PER_SECOND));
        co_await NextFrame();
    }
    FeverZoomOut();
    Tremble(GetNode(), rest, 0);
}

void CameraMovement::FeverZoomIn()
{
    if (Battle::battleState != Battle::BATTLE) return;
    preFov = camera->FieldOfView();
    if (preFov <= feverZoomFov) return;
    feverZoom = true;
    StartRoutine(Zoom(feverZoomFov, feverZoomTime));
}

void CameraMovement::FeverZoomOut()
{
    StartRoutine(ReleaseZoom(preFov, feverZoomTime));
    // The flag is cleared only when the release has ended, so the tension zoom does not cut into
    // it.
    onZoomEnd = [this] { feverZoom = false; };
}

void CameraMovement::StartShake()
{
    // Two shakes at once would both write camMove and the HUD's position.
    shake.Stop();
    shake = StartRoutine(Shake());
}

Routine CameraMovement::Shake()
{
    for (float elapsed = 0; elapsed < 1; elapsed += Time::UnscaledDeltaTime() * speed) {
        // Here elapsed is the share of the shake, not seconds: a speed of 2 ends it in half a
        // second. The fade has halved the swing at 0.5 and reaches 0 at 1.
        Tremble(*camMove, {}, Wave(length * elapsed) * amp * (1 - glm::smoothstep(0.0f, 1.0f, elapsed)));
        co_await NextFrame();
    }
    Tremble(*camMove, {}, 0);
}

void CameraMovement::Tremble(Node& node, Vec3 rest, float offset)
{
    node.SetLocalPosition(rest + Vec3(offset, 0, 0));
    ShiftHud(offset * HUD_UNITS);
}

void CameraMovement::StartFinalJump()
{
    // The shot goes on from the fight's view, and the zoom and shake under way carry on into it.
    GetNode().SetLocalPosition({});
    anim->Play("Catch_4");
}

void CameraMovement::EndFinalJump()
{
    anim->Rebind();
    // Has to precede the zoom started below, which it would otherwise stop.
    InitCameraAxis();
    Time::SetScale(1);
    // Set before OnWaitResult, whose routine gives up without a result when it finds another
    // state.
    Battle::battleState = Battle::RESULT;
    FishingResult::Instance()->SetResult();
    BattleUI::Instance()->OnWaitResult();
    StartRoutine(ReleaseZoom(resultZoomFov, resultZoomTime));
}

void CameraMovement::Flash()
{
    effects->SetFlash(true);
    effects->SetFlash(false);
}

void CameraMovement::SetBlurEffect(bool on)
{
    effects->SetBlur(on);
}

void CameraMovement::SetRadialBlurEffet(bool on)
{
    effects->SetRadialBlur(on);
}

} // namespace tw
