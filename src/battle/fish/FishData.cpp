/*
 * Keeps the hooked fish's hit points, battle state and counters, and passes their changes on to
 * the battle's displays and the fish's body. A fight goes through OnCast, ReadyBattle, StartBattle
 * and EndGame, and the attribute must exist before ReadyBattle, which reads it unchecked. Damage
 * and healing end in OnHPChanged, which finds out whether the fish is spent; state changes from
 * the routine or a finished jump go through ChangeState. The ratio methods look up the current
 * factors in one of two tables.
 */
#include "battle/fish/FishData.h"

#include "battle/BattleUI.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishBehaviour.h"
#include "battle/fish/FishRoll.h"
#include "battle/hook/Hook.h"
#include "battle/hud/DamagePool.h"
#include "battle/reel/FeverArea.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/FleeIndicator.h"
#include "battle/reel/TensionGauge.h"
#include "battle/rod/FishLineRenderer.h"
#include "core/rules/CatchRules.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"

namespace tw {

namespace {

constexpr float HP_AFTER_A_DEADLY_HOOK = 10;
constexpr int COMBO_OF_A_STRIKE = 10;

/// A tick does up to this many thousandths more than its damage.
constexpr int MOST_SPREAD = 50;
/// Anything less is replaced by a scratch of chance.
constexpr int LEAST_FULL_DAMAGE = 5;
constexpr float SHOWN_DAMAGE_FACTOR = 2;

const ResetOnShutdown resetCount{FishData::FishingCount};

BattleUI& Hud()
{
    return *BattleUI::Instance();
}

float Scattered(float damage)
{
    // The spread is 0 to 5 percent, but adds at least 1 unless it is 0: with a draw of 30, damage
    // of 100 becomes 103 and 10 becomes 11. A total below 5 is replaced by a whole number from 1
    // to 4.
    const float spread = float(Random::Range(0, MOST_SPREAD + 1)) * 0.001f;
    const float total = spread == 0 ? damage : damage + std::max(damage * spread, 1.0f);
    return total < LEAST_FULL_DAMAGE ? float(Random::Range(1, LEAST_FULL_DAMAGE)) : total;
}

Rules::ComboGear ComboGearOf(const EncInvenGear& gear)
{
    return {gear.Grade(), gear.Level()};
}

} // namespace

TW_BEHAVIOUR(FishData, Behaviour) {}

void FishData::OnCast()
{
    attribute.emplace(GetBattleFishStatus(StageManager::Instance().CurrentFisheryID()));
    PrepareFishStateData();
}

void FishData::PrepareFishStateData()
{
    const ServerFormulaData& table = GameManager::FormulaData();
    // Both lists must keep the order of FishBattleState from CRAZY to STUN, as Tuning uses the
    // state as an index.
    baseData = {table.onCrazy, table.onRage, table.onNormal, table.onJump, table.onStun};
    autoData = {table.onAutoCrazy, table.onAutoRage, table.onAutoNormal, table.onAutoJump, table.onAutoStun};
    accumDamage = 0;
    stunCount = comboCount = strikeCount = 0;
}

void FishData::SetGuideFish(const FishStatus& fs, uint16_t fishID)
{
    attribute.emplace(fs);
    // Only the fight's figures and the price come from the other species; identity, weight, star
    // and points remain the guide fish's.
    if (fishID != 0) attribute->SetServerData(fishID);
}

void FishData::SetFishHP(uint32_t hp)
{
    if (attribute) attribute->SetHP(hp);
}

void FishData::ReadyBattle()
{
    const uint32_t hookDamage = Hud().hook->HookDamage();
    accumDamage = float(hookDamage);
    // Compared before subtracting, because the unsigned difference would wrap. Of 500 hit points a
    // hook of 80 leaves 420, and one of 600 leaves 10.
    currentHP = hookDamage > attribute->HP() ? HP_AFTER_A_DEADLY_HOOK : float(attribute->HP() - hookDamage);
    isFever = isCrazy = false;
    fishBattleState = FishBattleState::NORMAL;
    // With NONE, SavedFishState() has nothing to report until the first ChangeState of the fight.
    savedFishState = FishBattleState::NONE;
    Hud().fishStateIndicator->SetHPGauge(CurrentHPRatio());
    Hud().fishStateIndicator->SetFishState(fishBattleState);
}

void FishData::StartBattle()
{
    StartRoutine(FishBehaviour::NormalAlgorithm(this));
}

void FishData::EndGame()
{
    if (GuideManager::Instance() && !GuideManager::IsPlaying()) ++FishingCount;
    const Inventory& inventory = Inventory::Instance();
    attribute->AddBonusPoint(
        Rules::ComboBonus(ComboGearOf(*inventory.EquippedRod()), ComboGearOf(*inventory.EquippedLine()), comboCount));
    StopAllRoutines();
}

void FishData::SetDamage()
{
    if (currentHP == 0 || isJump || Hud().BattleHold) return;
    const float damage =
        Scattered(UserData::Instance().Damage(attribute->FishType(), attribute->STR()) * GetHPDecRatio());
    SetDirectDamage(-damage * Hud().tensionGauge->DamageRatio(), Hud().feverGauge->Fevering());
}

void FishData::SetDirectDamage(float value, bool isCritical)
{
    currentHP += value;
    // With a value of -12 the fish loses 12 hit points and the fight's damage grows by 12; the
    // number shown is 24.
    accumDamage -= value;
    if (DamagePool* const pool = DamagePool::Instance(); pool && value != 0) {
        const std::string shown = std::to_string(int64_t(std::abs(SHOWN_DAMAGE_FACTOR * value)));
        isCritical ? pool->ShowCritical(shown) : pool->ShowDamage(shown);
    }
    OnHPChanged();
}

void FishData::SetSpotDamage(int value)
{
    currentHP -= float(value);
    OnHPChanged();
}

void FishData::AddHp(float value)
{
    if (value == 0 || currentHP == 0) return;
    currentHP = std::min(currentHP + value, float(attribute->HP()));
    // Both ends are clamped: a heal of 50 at 480 of 500 gives 500, and 20 points of recorded
    // damage drop to 0.
    accumDamage = std::max(accumDamage - value, 0.0f);
    Hud().fishStateIndicator->AddHP(int(value));
    OnHPChanged();
}

void FishData::OnHPChanged()
{
    if (currentHP <= 0) {
        // Exactly 0, since SetDamage and AddHp compare with 0 to leave a spent fish alone.
        // Stopping the routines also ends NormalAlgorithm.
        currentHP = 0;
        StopAllRoutines();
        Hud().OnFishDie();
    }
    Hud().fishStateIndicator->SetHPGauge(CurrentHPRatio());
}

void FishData::ChangeState(FishBattleState state)
{
    // A refusal is silent, so a caller must read fishBattleState to learn the outcome.
    if (currentHP <= 0 || Hud().fishStateIndicator->CurrentDistance() <= 0) return;
    fishBattleState = savedFishState = state;

    Fish& fish = *FishLineRenderer::Instance()->fish;
    switch (state) {
    case FishBattleState::CRAZY:
        isCrazy = true;
        Hud().fleeIndicator->SetSwipe(fish.CheckFleeDir());
        break;
    case FishBattleState::STUN: Hud().tensionGauge->SetFreezeEffect(true); break;
    case FishBattleState::JUMP:
        isJump = true;
        fish.SetJump();
        break;
    default: Hud().fleeIndicator->StopSwipe();
    }
    Hud().fishStateIndicator->SetFishState(state);
}

void FishData::EndJump(FishBattleState next)
{
    // Cleared before the change, which may be refused, so that the reel's damage resumes in either
    // case.
    isJump = false;
    ChangeState(next);
}

void FishData::BreakCrazy()
{
    // The state remains CRAZY; the cleared flag ends HoldBolt's wait, and the routine then draws
    // what follows.
    isCrazy = false;
    comboCount += COMBO_OF_A_STRIKE;
    Hud().spotGenerator->UpdateCombo(comboCount, COMBO_OF_A_STRIKE);
    ++strikeCount;
}

const FishData::FishStateData& FishData::Tuning(FishBattleState state) const
{
    // NONE has no entry: as an index it is far out of range, and at() throws.
    return (AutoFishing ? autoData : baseData).at(size_t(state));
}

float FishData::GetHPDecRatio() const
{
    const FishStateData& tuning = Tuning(fishBattleState);
    return isFever ? tuning.fvHPDec : tuning.HPDec;
}

float FishData::GetTensionRatio(FishBattleState state) const
{
    const FishStateData& tuning = Tuning(state);
    return isFever ? tuning.fvTensionInc : tuning.tensionInc;
}

float FishData::GetTensionMinusRatio() const
{
    const FishStateData& tuning = Tuning(fishBattleState);
    return isFever ? tuning.fvTensionDec : tuning.tensionDec;
}

float FishData::GetDistanceRatio() const
{
    const FishStateData& tuning = Tuning(fishBattleState);
    return isFever ? tuning.fvPull : tuning.pull;
}

float FishData::GetRunawayRatio() const
{
    if (currentHP <= 0) return 0;
    const FishStateData& tuning = baseData.at(size_t(fishBattleState));
    return isFever ? tuning.fvEscape : tuning.escape;
}

} // namespace tw
