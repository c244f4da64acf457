#pragma once

#include "battle/fish/FishAttribute.h"
#include "battle/fish/FishBattleState.h"
#include "core/tables/ServerFormulaData.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace tw {

/// The hooked fish's side of the fight: its hit points, its state with that state's factors, and the fight's counters.
class FishData : public Behaviour {
public:
    using FishStateData = ServerFormulaData::FishStateData;

    static void Declare(Binder<FishData>& bind);

    /// The fights that have ended outside the tutorial since the game started.
    static inline int32_t FishingCount = 0;

    /// Draws the fish of a cast, and clears the counters.
    void OnCast();

    /// The tutorial's own fish in place of the drawn one. It fights like species `fishID`; 0 means its own.
    void SetGuideFish(const FishStatus& fs, uint16_t fishID);
    void SetFishHP(uint32_t hp);

    /// Puts it at full strength, in NORMAL.
    void ReadyBattle();

    /// From now on it changes its state by itself.
    void StartBattle();

    /// Adds the combo bonus to its points, and ends its changes of state.
    void EndGame();

    /// One tick of the reel's damage.
    void SetDamage();

    /// Changes the hit points by `value`, which is negative for damage, and shows the number.
    void SetDirectDamage(float value, bool isCritical);

    /// Heals a fish that is not spent yet.
    void AddHp(float value);

    /// Damage without a number.
    void SetSpotDamage(int value);

    /// The damage of this fight, at most the full hit points.
    uint32_t TotalDamage() const { return uint32_t(std::min(accumDamage, float(attribute->HP()))); }

    float CurrentHP() const { return currentHP; }
    float CurrentHPRatio() const { return currentHP / float(attribute->HP()); }

    /// Ignored once the hit points or the distance have reached 0.
    void ChangeState(FishBattleState state);

    /// The state last entered, once: until the next change it then gives NONE.
    FishBattleState SavedFishState() { return std::exchange(savedFishState, FishBattleState::NONE); }

    void SetJumpAndNormal() { EndJump(FishBattleState::NORMAL); }
    void SetJumpAndRage() { EndJump(FishBattleState::RAGE); }
    void SetJumpAndStun() { EndJump(FishBattleState::STUN); }

    /// The player has struck a bolt.
    void BreakCrazy();

    void SetFever() { isFever = true; }
    void ResetFever() { isFever = false; }

    // The factors of the current state, for manual or automatic reeling, in or out of fever.
    float GetHPDecRatio() const;
    float GetTensionRatio() const { return GetTensionRatio(fishBattleState); }
    float GetTensionRatio(FishBattleState state) const;
    float GetTensionMinusRatio() const;
    float GetDistanceRatio() const;

    /// Always that of manual reeling, and 0 for a spent fish.
    float GetRunawayRatio() const;

    bool CheckQuestFish() const { return attribute && attribute->isQuestFish(); }

    /// Empty before the first cast.
    std::optional<FishAttribute> attribute;
    FishBattleState fishBattleState = FishBattleState::NORMAL;
    float currentHP = 0;
    bool isJump = false;
    bool isFever = false;
    /// A bolt is running and has not been struck.
    bool isCrazy = false;
    bool AutoFishing = false;

    float accumDamage = 0;
    int32_t stunCount = 0;
    int32_t comboCount = 0;
    int32_t strikeCount = 0;

private:
    void PrepareFishStateData();
    void OnHPChanged();
    void EndJump(FishBattleState next);
    const FishStateData& Tuning(FishBattleState state) const;

    std::array<FishStateData, FISH_STATE_COUNT> baseData;
    std::array<FishStateData, FISH_STATE_COUNT> autoData;
    FishBattleState savedFishState = FishBattleState::NONE;
};

} // namespace tw
