/*
 * Charges a gauge from 0 to 100, then runs a timed fever and shows it as the bar emptying.
 * UpdateFeverGauge moves the charge and marks the gauge FULL, and LateUpdate turns FULL into a
 * fever once the reel isn't automatic. BeginFever switches the effects on and starts RunDown,
 * which ends in StopFever. The status must change before the reel controller is called, because
 * that picks its reel sound by Fevering().
 */
#include "battle/reel/FeverGauge.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/FishData.h"
#include "battle/reel/ReelController.h"
#include "battle/reel/TensionGauge.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/AniController.h"

namespace tw {

namespace {

/// The length of a full bar.
constexpr float GAUGE_MAX = 203;
constexpr float feverDescRatio = 0.5f;
constexpr float GUIDE_DURATION_FACTOR = 10;

} // namespace

TW_BEHAVIOUR(FeverGauge, CachedBehaviour)
{
    TW_FIELDS(feverOnEffect, feverOnAni, fillImage, feverEdge, feverClip);
}

void FeverGauge::StartBattle()
{
    currentFever = 0;
    status = Status::READY;
    SetGauge(0);
    feverAreaPlusValue = Battle::feverAreaPlusValue();
    SetDisplay(false);
    feverOnAni->SetActive(false);
}

void FeverGauge::UpdateFeverGauge(bool increase)
{
    if (Fevering()) return;
    // A step of 4 takes 98 to the cap of 100, and a step down takes off 2. The clamp makes the
    // exact test against 1 below reachable.
    SetCurrentFever(currentFever + (increase ? feverAreaPlusValue : -feverDescRatio * feverAreaPlusValue));
    const float fill = currentFever * 0.01f;
    SetGauge(fill);
    status = fill == 1 ? Status::FULL : Status::READY;
}

void FeverGauge::LateUpdate()
{
    if (FeverFull() && BattleUI::Instance() && !BattleUI::Instance()->reelController->AutoFishing()) StartFever();
}

void FeverGauge::StartGuideFever()
{
    // Half is cut to a whole number: a tension of 75 gives 37.
    const uint32_t half = Battle::Instance()->fishData->attribute->Tension() / 2;
    BattleUI::Instance()->tensionGauge->SetCurrentTension(float(half));
    BeginFever(GUIDE_DURATION_FACTOR);
}

void FeverGauge::BeginFever(float durationFactor)
{
    status = Status::FEVER;
    SoundManager::Instance()->PlayEffect(feverClip);
    currentFever = 0;
    // Must precede the reel controller's StartFever, which clears the press that ChangeReelTween
    // needs to play the fever tween.
    SetDisplay(true);
    feverOnAni->PlayAni([this] { feverOnAni->SetActive(false); });
    Battle::Instance()->fishData->SetFever();
    BattleUI::Instance()->reelController->StartFever(false);

    // The guided fever may begin in the middle of an earned one.
    fever.Stop();
    fever = StartRoutine(RunDown(GameManager::FormulaData().feverDuration * durationFactor));
}

Routine FeverGauge::RunDown(float total)
{
    for (float remaining = total;;) {
        // Drawn before the test, so the empty bar is shown too. A zero duration would divide by
        // zero, so it shows a full bar and ends.
        SetGauge(total == 0 ? 1 : remaining / total);
        if (remaining <= 0) break;
        remaining -= Time::DeltaTime();
        co_await NextFrame();
    }
    StopFever();
}

void FeverGauge::StopFever()
{
    status = Status::READY;
    SetDisplay(false);
    feverOnAni->Get<Animator>()->SetBool("fever_off", true);
    Battle::Instance()->fishData->ResetFever();
    BattleUI::Instance()->reelController->StopFever(false);
}

void FeverGauge::SetDisplay(bool isOn)
{
    using enum ReelController::ReelTween;
    feverOnEffect->SetActive(isOn);
    BattleUI::Instance()->tensionGauge->SetFeverEffect(isOn);
    BattleUI::Instance()->reelController->ChangeReelTween(isOn ? FEVER : PRESS);
    isOn ? CameraMovement::Instance()->StartFever() : CameraMovement::Instance()->StopFever();
}

void FeverGauge::SetGauge(float fill)
{
    fillImage->SetFillAmount(fill);
    feverEdge->SetLocalPosition({Clamp01(fill) * GAUGE_MAX, 0, 0});
    feverEdge->SetActive(fill > 0);
}

} // namespace tw
