/*
 * Keeps the hooked fish's distance and shows it on a marker that follows the fish across the
 * screen. Each frame of the fight SetDistance either ends the battle, at 0 or beyond the maximum,
 * or moves the distance by NextDistance, which depends on the fish's hit points, the press and the
 * time fought. SetCurrentDistance stores the value and picks the normal or the dangerous display.
 * Initialize has to run before a fight, since it sets the threshold for that choice.
 */
#include "battle/reel/FishStateIndicator.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/ceremony/BattleCeremony.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/reel/FleeIndicator.h"
#include "battle/reel/TensionGauge.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "foundation/SceneObjectUtil.h"
#include "player/user/UserData.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

/// A fish without hit points is at most this far, and comes in by this much a tick.
constexpr float SPENT_DISTANCE = 50;
constexpr float SPENT_SPEED = 2;

FishData& HookedFish()
{
    return *Battle::Instance()->fishData;
}

float NextDistance(float distance, bool isPress)
{
    const FishData& fish = HookedFish();
    const BattleUI& hud = *BattleUI::Instance();
    const float ticks = Time::DeltaTime() / Battle::oneTick;
    // A spent fish at 180 is put at 50 at once, then comes in by 2 a tick whether or not the
    // player pulls; half a tick takes 50 to 49.
    if (fish.currentHP <= 0) return distance > SPENT_DISTANCE ? SPENT_DISTANCE : distance - SPENT_SPEED * ticks;
    if (isPress)
        return distance - fish.GetDistanceRatio() * hud.tensionGauge->TensionEase() * UserData::GearRate * ticks;
    const float penalty = FishStateIndicator::playTimePenalty(hud.PlayBattleTime());
    return distance + penalty * fish.attribute->EscapeSpeed() * fish.GetRunawayRatio() * ticks;
}

void ShowSplashes(FishBattleState state)
{
    using enum FishBattleState;
    // These two states leave the splashes as they were.
    if (state == JUMP || state == NONE) return;
    Battle& battle = *Battle::Instance();
    battle.crazySplash->SetActive(state == CRAZY || state == RAGE);
    battle.normalSplash->SetActive(state == NORMAL);
    battle.stunSplash->SetActive(state == STUN);
    // A new bolt clears the splash that FleeIndicator showed for the last strike.
    if (state == CRAZY) battle.strikeSplash->SetActive(false);
}

} // namespace

TW_BEHAVIOUR(FishStateIndicator, CachedBehaviour)
{
    TW_FIELDS(maxDistance, warnRatio, positionOffset, fishHPGauge, fishStates, normalDistanceText, dangerDistanceText,
              normalMaxDistanceText, dangerMaxDistanceText, normalDistanceGO, dangerDistanceGO, addHPGO, addHPText);
    TW_HANDLERS(OnAddHPEnd);
}

void FishStateIndicator::Initialize()
{
    // The marker is placed before it is shown at the end, so it doesn't appear at its old spot.
    Follow();
    // With a maximum of 100 and a ratio of 0.2 the warning starts at 80. SetCurrentDistance
    // compares with this, so it must be set first.
    warnDistance = (1 - warnRatio) * float(maxDistance);
    normalMaxDistanceText->SetText(maxDistance);
    dangerMaxDistanceText->SetText(maxDistance);
    SetCurrentDistance(Battle::Instance()->GetStartDistance());
    addHPGO->SetActive(false);
    BattleUI::Instance()->fleeIndicator->InitSwipe();
    SetActive(true);
}

void FishStateIndicator::Follow()
{
    const Node* const body = FishLineRenderer::Instance()->fish->fishBody.Get();
    if (!body) return;
    // After a jump the fish comes up from far below, where the marker would hang over empty water.
    Vec3 place = body->Position();
    place.y = std::max(place.y, 0.0f);
    const Vec2 overFish = SceneObjectUtil::To3Dimention(CameraMovement::Instance()->thisCam(), place);
    GetNode().SetPosition(Vec3(overFish, 0) + positionOffset);
}

void FishStateIndicator::SetDistance(bool isPress)
{
    if (BattleUI::Instance()->BattleHold) return;
    // Tests the distance left by the previous call, so a step that reaches 0 lands the fish on the
    // next one. Exactly the maximum is still in play.
    if (currentDistance <= 0)
        Land();
    else if (currentDistance > float(maxDistance))
        Battle::Instance()->EndBattle(Battle::BattleResult::FAIL_DISTANCE);
    else
        SetCurrentDistance(NextDistance(currentDistance, isPress));
}

void FishStateIndicator::Land()
{
    FishData& data = HookedFish();
    Fish& fish = *FishLineRenderer::Instance()->fish;
    // Counts at least the fish's remaining hit points as damage, even when it is landed with some
    // left.
    data.accumDamage = std::max(data.accumDamage, float(data.attribute->remainHP));
    fish.distanceFlag = 0;
    SetCurrentDistance(0);

    Battle::Instance()->EndBattle(Battle::BattleResult::SUCCESS);
    // Set after EndBattle, so this is the state in which the jump and the ceremony start.
    // ReelController stops updating the fight once it is no longer BATTLE.
    Battle::battleState = Battle::CEREMONY;
    fish.StartFinalJump();
    CameraMovement::Instance()->StartFinalJump();
    BattleCeremony::Instance()->Init();
}

float FishStateIndicator::playTimePenalty(float playTime)
{
    // Steps up by a tenth every ten seconds from 60 on: 60 gives 1.1, and 95 gives 1 + 4 / 10 =
    // 1.4.
    return playTime < 60 ? 1 : 1 + std::trunc((playTime - 50) / 10) / 10;
}

void FishStateIndicator::SetCurrentDistance(float value)
{
    currentDistance = value;
    const bool onDistanceWarn = value >= warnDistance;
    (onDistanceWarn ? dangerDistanceText : normalDistanceText)->SetText(std::max(value, 0.0f));
    normalDistanceGO->SetActive(!onDistanceWarn);
    dangerDistanceGO->SetActive(onDistanceWarn);
}

void FishStateIndicator::SetHPGauge(float value)
{
    fishHPGauge->SetFillAmount(value);
}

void FishStateIndicator::SetFishState(FishBattleState state)
{
    using enum FishBattleState;
    for (const auto& icon : fishStates) icon->SetActive(false);
    // A spent fish counts as stunned whatever state is asked for, even NONE.
    if (HookedFish().currentHP == 0) state = STUN;
    ShowSplashes(state);
    // Only two icons are used: CRAZY has its own, and the others, RAGE and STUN included, share
    // the NORMAL one.
    if (state != NONE) fishStates.at(size_t(state == CRAZY ? CRAZY : NORMAL))->SetActive(true);
}

void FishStateIndicator::AddHP(int value)
{
    addHPText->SetText(std::to_string(value));
    addHPGO->SetActive(true);
}

} // namespace tw
