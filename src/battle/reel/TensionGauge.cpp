/*
 * Moves the line's tension one frame at a time and draws it on the gauge. OnStartBattle resets the
 * state from the hooked fish and the player's level; then Pull picks a signed factor, scales it by
 * the frame's time, stores the clamped tension and redraws. A lost fight leaves Pull early through
 * EndBattle, before anything is redrawn. Pull judges the top by the drawn fill, not by the stored
 * tension, and stops moving the fill once the fish has no health.
 */
#include "battle/reel/TensionGauge.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/FishData.h"
#include "battle/hud/BattleGauges.h"
#include "battle/reel/FeverArea.h"
#include "battle/reel/ReelController.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"
#include "ui/widgets/Reshow.h"

namespace tw {

namespace {

/// From this ratio on, the curve caps the rise.
constexpr float HIGH_TENSION = 0.75f;

/// A rise slower than this makes the gauges tremble.
constexpr float STRAINED_RISE = 0.2f;

FishData& HookedFish()
{
    return *Battle::Instance()->fishData;
}

bool AutoFishing()
{
    return BattleUI::Instance()->reelController->AutoFishing();
}

/// The seconds at the top that a line stands. Beginners get more.
float BreakLimit(int level)
{
    // Level 1 gets 5.5 seconds and level 9 gets 1.5; from level 10 on it is 1.
    return level < 10 ? 6 - 0.5f * float(level) : 1;
}

bool InFirstGuide()
{
    constexpr int LAST_ID_OF_FIRST_GUIDE = 199;
    const int saved = GuideManager::SavedGuideID();
    return GuideManager::IsPlaying() && saved >= 1 && saved <= LAST_ID_OF_FIRST_GUIDE;
}

} // namespace

TW_BEHAVIOUR(TensionGauge, CachedBehaviour)
{
    TW_FIELDS(warnRange, startRange, gauge, needleTrans, thumbTrans, feverTrans, dangerGO, warningTensionGO,
              brokenLineGO, freezeGO, feezeEndGO, dangerClip, freezeEndClip);
}

void TensionGauge::OnStartBattle()
{
    tensionInc = GameManager::FormulaData().TensionVariance;
    // Set before SetCurrentTension, which clamps to it, and before TensionRatio, which divides by
    // it.
    maxTension = HookedFish().attribute->Tension();
    tensionOutDuration = tensionZeroDuration = pullTime = 0;
    bTensionOut = false;
    tensionOutLimitTime = BreakLimit(UserData::Instance().Level());
    bTutorial = InFirstGuide();

    ShowThumb(false);
    SetCurrentTension(startRange * float(maxTension));
    SetGauge(TensionRatio());
    SetActive(true);
    freezeGO->SetActive(false);
    feezeEndGO->SetActive(false);
}

bool TensionGauge::Pull(bool isPull)
{
    const auto lose = [](Battle::BattleResult result) {
        Battle::Instance()->EndBattle(result);
        return false;
    };

    // It stays 0 while the gauge is full and the line still holds, so the tension rests at the
    // top.
    float factor = 0;
    if (!isPull) {
        pullTime = 0;
        factor = -HookedFish().GetTensionMinusRatio();
    } else if (GaugeRatio() != 1) {
        pullTime += Time::DeltaTime();
        bTensionOut = false;
        factor = RiseFactor();
    } else if (LineSnaps()) {
        return lose(Battle::BattleResult::FAIL_TENSION);
    }

    // tensionInc is the change in one tick at a factor of 1, so a frame adds its share of a tick.
    float change = tensionInc * (Time::DeltaTime() / Battle::oneTick) * factor;
    if (AutoFishing()) {
        if (HookSlips()) return lose(Battle::BattleResult::FAIL_HOOK);
        change *= GameManager::FormulaData().ATensionRate;
    }
    SetCurrentTension(currentTension + change);

    if (HookedFish().currentHP > 0) SetGauge(TensionRatio());
    ShowStrain(factor);
    CameraMovement::Instance()->SetTensionZoom(GaugeRatio());
    return true;
}

float TensionGauge::RiseFactor()
{
    const float own = HookedFish().GetTensionRatio();
    // Tested first, so neither a fresh press nor the spot speeds up the rise near the top. At a
    // ratio of 0.75 the cap is about 0.84.
    if (TensionRatio() >= HIGH_TENSION) return std::min(own, TensionEase());

    // A fresh press answers at the normal pace, even when the fish's state is slower.
    const float normal = HookedFish().GetTensionRatio(FishBattleState::NORMAL);
    // The weight of the normal pace falls by 2 a second: 0.1 seconds into the press it is 0.8, so
    // the pace is still mostly normal.
    if (pullTime < Battle::tensionChargeTime && own != 0 && own < normal) return Lerp(own, normal, 1 - 2 * pullTime);

    const FeverArea& spot = *BattleUI::Instance()->spotGenerator;
    if (!spot.SpotOn() || !spot.SpotAreaEnter()) return own;
    const auto& formula = GameManager::FormulaData();
    return own * (AutoFishing() ? formula.AinSpotSpeedRate : formula.inSpotSpeedRate);
}

bool TensionGauge::LineSnaps()
{
    // The first full frame just starts the clock. Letting go does not clear the flag; Pull clears
    // it on a press with the gauge below full.
    if (!std::exchange(bTensionOut, true)) {
        tensionOutDuration = 0;
        return false;
    }
    tensionOutDuration += Time::DeltaTime();
    return tensionOutDuration >= tensionOutLimitTime && MayFail() && HookedFish().currentHP > 0;
}

bool TensionGauge::HookSlips()
{
    if (!MayFail()) return false;
    // Tested before this frame's time is added, so the hook slips on a frame after the limit is
    // reached.
    if (tensionZeroDuration >= GameManager::FormulaData().ATensionZeroTime) return HookedFish().currentHP > 0;
    if (currentTension == 0) tensionZeroDuration += Time::DeltaTime();
    return false;
}

bool TensionGauge::MayFail() const
{
    return !BattleUI::Instance()->BattleHold && !bTutorial;
}

void TensionGauge::ShowStrain(float factor)
{
    const FishData& fish = HookedFish();
    const bool inFever = fish.currentHP > 0 && fish.isFever;
    // In fever the gauges do not shake, and the vibration is left as it is.
    const bool strained =
        fish.currentHP > 0 && !inFever && ((factor > 0 && factor < STRAINED_RISE) || TensionRatio() == 1);
    BattleUI::Instance()->battleGagues->ShakeBattleGauge(strained);
    if (strained)
        Vibration::Instance()->VibrateTensionLock();
    else if (!inFever)
        Vibration::Instance()->Cancel();
}

void TensionGauge::SetCurrentTension(float value)
{
    currentTension = std::clamp(value, 0.0f, float(maxTension));
}

float TensionGauge::TensionEase() const
{
    const float r = TensionRatio();
    return 3 * r * r - 2 * r * r * r;
}

float TensionGauge::DamageRatio() const
{
    // At a ratio of 0.3 the distance from half is 0.2, which gives 0.8; at 0.9 it is 0.4, which
    // gives 0.5.
    const float d = std::abs(0.5f - TensionRatio());
    return d <= 0.15f ? 1.0f : d <= 0.28f ? 0.8f : d <= 0.37f ? 0.6f : 0.5f;
}

float TensionGauge::GaugeRatio() const
{
    return gauge->FillAmount();
}

Vec3 TensionGauge::GaugeEdgePosition() const
{
    return {gauge->AnchoredPosition() + Vec2(GaugeRatio() * FILL_SIZE, 0), 0};
}

void TensionGauge::SetGauge(float value)
{
    gauge->SetFillAmount(value);
    // The markers read the new fill, so it has to be set first. Half full puts them 408.5 to the
    // right of the gauge's anchored position.
    for (const auto& marker : {needleTrans, thumbTrans, feverTrans}) marker->SetLocalPosition(GaugeEdgePosition());
    // Plays on crossing into the warning range, not on each frame there: dangerGO still holds the
    // last call's state here.
    if (value >= warnRange && !dangerGO->ActiveSelf()) SoundManager::Instance()->PlayEffect(dangerClip);
    dangerGO->SetActive(value >= warnRange);
    warningTensionGO->SetActive(value >= warnRange && value < 1);
    brokenLineGO->SetActive(value >= 1);
}

void TensionGauge::SetFreezeEffect(bool isOn)
{
    freezeGO->SetActive(isOn);
    if (isOn) return;
    if (ActiveInHierarchy()) SoundManager::Instance()->PlayEffect(freezeEndClip);
    Reshow(*feezeEndGO);
}

} // namespace tw
