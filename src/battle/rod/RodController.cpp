/*
 * Turns the rod through two nodes: its own takes the gyroscope's tilt and the swing into the
 * battle pose, and `rodParentTrans` takes the steering. Update turns steering and line tension
 * into the bend of the model, and LateUpdate applies the shake and the tilt. The tilt and the
 * swing write the same angles, so the gyroscope has to be off while the swing runs.
 */
#include "battle/rod/RodController.h"

#include "art/tackle/RodModel.h"
#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/reel/ReelController.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

// The battle pose.
constexpr float ROTATE_X = -20;
constexpr float ROTATE_Z = 0;
constexpr float POSES_PER_SECOND = 2;

constexpr float STEERING_ANGLE = 40;
constexpr float GYRO_LIMIT = 17;
constexpr float SHAKE_DISTANCE = 0.03f;
constexpr float SHAKE_TIME = 0.03f;

// The fish's pull on the blank: with a slack line, and what a full gauge and a swim to the side add.
constexpr float SLACK_LOAD = 0.3f;
constexpr float TENSION_LOAD = 0.62f;
constexpr float SWIM_LOAD = 0.3f;

/// From -180 to 180.
float Signed(float degrees)
{
    // Turns 350 into -10, so that a Lerp towards a small angle takes the short way round.
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

TW_BEHAVIOUR(RodController, Behaviour)
{
    TW_FIELDS(model, endOfRod, rodAnimator, reelAnimator);
    TW_HANDLERS(Casting, PlayRodCastingEffect, PlayReelReleaseEffect, OnRodReady, OnReelReady);
}

void RodController::Awake()
{
    mySequence =
        Tween::MoveX(*this, SHAKE_DISTANCE, SHAKE_TIME).SetLoops(Tween::FOREVER, Tween::Loop::YOYO).OnStart([this] {
            GetNode().SetLocalPosition({});
        });
}

void RodController::OnEnable()
{
    SetShake(false);
}

void RodController::OnDestroy()
{
    SetOnGyro(false);
    // The tween's callback holds `this`, so the tween must not outlive the rod.
    mySequence.Kill();
}

void RodController::SetModel(uint32_t rodID)
{
    model->SetRod(rodID);
}

void RodController::UpdateRodRotation(float targetValue, float dtime)
{
    const float roll = Signed(rodParentTrans->LocalEuler().z);
    // Each call covers a part of the remaining way that grows with the frame's length. At 0.02 s
    // OUT_QUART gives 1 - 0.98^4, about 0.08, so a level rod steered to 1 turns some 3 of its 40
    // degrees.
    const float eased = Lerp(roll, targetValue * STEERING_ANGLE, Eased(Ease::OUT_QUART, dtime));
    // The yaw is copied from the camera, so that the rod turns with the view.
    rodParentTrans->SetLocalEuler({0, CameraMovement::Instance()->GetNode().LocalEuler().y, eased});
}

void RodController::Update()
{
    const bool hooked = Battle::battleState == Battle::CATCH || Battle::battleState == Battle::BATTLE;
    const FishLineRenderer* line = FishLineRenderer::Instance();
    if (!hooked || !line) {
        // Outside CATCH and BATTLE nothing pulls, so the blank is set straight again.
        model->tension = model->side = 0;
        return;
    }
    const float steering = Signed(rodParentTrans->LocalEuler().z) / STEERING_ANGLE;
    // Half tension gives 0.3 + 0.62 * 0.5 = 0.61, and a full gauge 0.92.
    model->tension = SLACK_LOAD + TENSION_LOAD * line->Tension();
    model->side = steering + SWIM_LOAD * float(line->fish->directive);
    reelAnimator->SetBool("IsFever", Battle::Instance()->fishData->isFever);
}

void RodController::LateUpdate()
{
    if (const Battle* battle = Battle::Instance(); battle && battle->startGame)
        SetShake(BattleUI::Instance()->reelController->OnPressReel());
    if (_onGyro) FollowGyro();
}

void RodController::FollowGyro()
{
    const RotationRate rate = Platform::Device().Gyroscope();
    const Vec3 angles = GetNode().LocalEuler();
    // The angle is made signed before the clamp: 350 with a rate of 2 becomes -12, whereas 348
    // would be cut to 17.
    const auto tilted = [](float angle, float by) { return std::clamp(Signed(angle) - by, -GYRO_LIMIT, GYRO_LIMIT); };
    GetNode().SetLocalEuler({tilted(angles.x, rate.x), angles.y, tilted(angles.z, rate.y)});
}

void RodController::SetOnGyro(bool on)
{
    _onGyro = on;
    Platform::Device().SetGyroscopeEnabled(on);
    if (!on) GetNode().SetLocalEuler({});
}

void RodController::SetShake(bool on)
{
    on ? mySequence.Play() : void(mySequence.Pause());
}

void RodController::SetBattleRotation()
{
    StartRoutine(SwingToBattlePose());
}

// Takes about half a second, as `t` grows by 2 per second. The pose is written before `t` is
// tested, so the pass that goes beyond 1 still sets it.
Routine RodController::SwingToBattlePose()
{
    const Vec3 from = GetNode().LocalEuler();
    for (float t = 0;; t += POSES_PER_SECOND * Time::DeltaTime()) {
        GetNode().SetLocalEuler({Lerp(Signed(from.x), ROTATE_X, t), 0, Lerp(Signed(from.z), ROTATE_Z, t)});
        if (t > 1) co_return;
        co_await NextFrame();
    }
}

void RodController::EndBattle()
{
    // A clip that is still playing would swallow the flag of the next cast.
    rodAnimator->Rebind();
    reelAnimator->Rebind();
    GetNode().SetLocalEuler({});
    SetOnGyro(true);
}

void RodController::Casting()
{
    Battle::Instance()->OnFire();
    Vibration::Instance()->VibrateCasting();
}

void RodController::PlayRodCastingEffect()
{
    SoundManager::Instance()->PlayEffect(BattleUI::Instance()->throwClip);
}

void RodController::PlayReelReleaseEffect()
{
    SoundManager::Instance()->PlayEffect(BattleUI::Instance()->reelController->reelReleaseClip);
}

void RodController::OnRodReady()
{
    for (const char* flag : {"IsCast", "IsBite", "IsHook", "IsPull", "Broken", "Catch"})
        rodAnimator->SetBool(flag, false);
}

void RodController::OnReelReady()
{
    // "IsFever" is not cleared here, as Update writes it on each frame of the fight.
    for (const char* flag : {"IsCast", "IsBite", "IsPull", "Broken"}) reelAnimator->SetBool(flag, false);
}

} // namespace tw
