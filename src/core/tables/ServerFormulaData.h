#pragma once

#include "core/Json.h"

#include <string>

namespace tw {

/// The values of the formula table that do not depend on the fish's state.
struct FormulaValues {
    /// Tenths of a second.
    float stunTime = 0;
    float normalAlgorithmDelay = 0;
    float normalAlgorithmHoldDelay = 0;

    /// The weights of the fish's next state.
    float normalAlgorithmRageRate = 0;
    float normalAlgorithmNormalRate = 0;
    float normalAlgorithmJumpRate = 0;
    float normalAlgorithmCrazyRate = 0;
    float normalAlgorithmKeepRate = 0;

    /// The chance in percent that a chosen jump happens.
    float CommonJumpRate = 0;
    float RareJumpRate = 0;
    float UniqueJumpRate = 0;
    float LegendJumpRate = 0;

    /// The fever points of one step in the spot; 100 start a fever.
    float crazyArea = 0;
    /// Seconds.
    float feverDuration = 0;

    /// The tension gained in a tenth of a second, before the state's factor.
    float TensionVariance = 0;
    /// Factors on the tension's rise inside the fever spot, by hand and under automatic reeling.
    float inSpotSpeedRate = 0;
    float AinSpotSpeedRate = 0;
    /// The factor on every change of tension under automatic reeling.
    float ATensionRate = 0;
    /// The seconds of slack line under automatic reeling that lose the fish.
    float ATensionZeroTime = 0;
    float idleSeconds = 0;

    /// The chance in percent of a big fish, and the range of the percent that it adds to the weight.
    float BigFishBaseRate = 0;
    float BigFishWgtAddMIN = 0;
    float BigFishWgtAddMAX = 0;
    /// The spread in percent of the sonar's estimate.
    float SonarAccBase = 0;
    float fishery100RateAdjust = 0;

    /// The damage formula's factor for each grade of gear, and its exponent for each rarity.
    float DamageDiffGearType0 = 0;
    float DamageDiffGearType1 = 0;
    float DamageDiffGearType2 = 0;
    float DamageDiffGearType3 = 0;
    float DamageDiffPowType0 = 0;
    float DamageDiffPowType1 = 0;
    float DamageDiffPowType2 = 0;
    float DamageDiffPowType3 = 0;
    /// What a rod or line of each grade takes off the fish's speed.
    float FishSpeedDiffGearType0 = 0;
    float FishSpeedDiffGearType1 = 0;
    float FishSpeedDiffGearType2 = 0;
    float FishSpeedDiffGearType3 = 0;

    /// The table carries these too, but no rule reads them.
    float crazyRecoverHP = 0;
    float stunFeverDMGRate = 0;
    float crazyStartDelayMIN = 0;
    float crazyStartDelayMAX = 0;
    float crazyRunTimeMIN = 0;
    float crazyRunTimeMAX = 0;
    float crazyFever = 0;
    float TGSpotAppearDelay = 0;
    float TGSpotAreaMIN = 0;
    float TGSpotAreaMAX = 0;
    float TGSpotLengthMIN = 0;
    float TGSpotLengthMAX = 0;
    float TGSpotInterval = 0;
    float hookSetDefaultValue = 0;
    float hookSetDMGPerfect = 0;
    float hookSetDMGNice = 0;
    float hookSetDMGGood = 0;
    float lureDefaultCRIRate = 0;
    float lureDefaultCRIDMGRate = 0;

    TW_JSON_FIELDS(stunTime, normalAlgorithmDelay, normalAlgorithmHoldDelay, normalAlgorithmRageRate,
                   normalAlgorithmNormalRate, normalAlgorithmJumpRate, normalAlgorithmCrazyRate,
                   normalAlgorithmKeepRate, CommonJumpRate, RareJumpRate, UniqueJumpRate, LegendJumpRate, crazyArea,
                   feverDuration, TensionVariance, inSpotSpeedRate, AinSpotSpeedRate, ATensionRate, ATensionZeroTime,
                   (idleSeconds, "AReelBtnTerm"), BigFishBaseRate, BigFishWgtAddMIN, BigFishWgtAddMAX, SonarAccBase,
                   fishery100RateAdjust, DamageDiffGearType0, DamageDiffGearType1, DamageDiffGearType2,
                   DamageDiffGearType3, DamageDiffPowType0, DamageDiffPowType1, DamageDiffPowType2, DamageDiffPowType3,
                   FishSpeedDiffGearType0, FishSpeedDiffGearType1, FishSpeedDiffGearType2, FishSpeedDiffGearType3,
                   crazyRecoverHP, stunFeverDMGRate, crazyStartDelayMIN, crazyStartDelayMAX, crazyRunTimeMIN,
                   crazyRunTimeMAX, crazyFever, TGSpotAppearDelay, TGSpotAreaMIN, TGSpotAreaMAX, TGSpotLengthMIN,
                   TGSpotLengthMAX, TGSpotInterval, hookSetDefaultValue, hookSetDMGPerfect, hookSetDMGNice,
                   hookSetDMGGood, lureDefaultCRIRate, lureDefaultCRIDMGRate)

    /// The idle milliseconds after which automatic reeling starts.
    float AReelBtnTerm() const { return idleSeconds * 1000; }

    /// The values above by a grade's or a rarity's number, 0 to 3.
    float GearDamageFactor(int grade) const;
    float DamageExponent(int rarity) const;
    float GearSpeedBrake(int grade) const;
    float JumpRate(int rarity) const;
};

/// The numbers that tune the fight. The defaults are all 0.
struct ServerFormulaData : FormulaValues {
    /// The factors of one state of the fish, and their twins for the fever.
    struct FishStateData {
        float tensionInc = 0;
        float tensionDec = 0;
        float pull = 0;
        float escape = 0;
        float HPDec = 0;
        float fvTensionInc = 0;
        float fvTensionDec = 0;
        float fvPull = 0;
        float fvEscape = 0;
        float fvHPDec = 0;
    };

    FishStateData onCrazy, onRage, onNormal, onJump, onStun;
    FishStateData onAutoCrazy, onAutoRage, onAutoNormal, onAutoJump, onAutoStun;

    template <class Self, class Visit>
    static void JsonFields(Self& self, const Visit& visit)
    {
        StateFields(self.onCrazy, "crazy", "feverCrazy", visit);
        StateFields(self.onRage, "rage", "feverRage", visit);
        StateFields(self.onNormal, "normal", "feverNormal", visit);
        StateFields(self.onJump, "jump", "feverJump", visit);
        StateFields(self.onStun, "stun", "feverStun", visit);
        StateFields(self.onAutoCrazy, "Acrazy", "AfeverCrazy", visit);
        StateFields(self.onAutoRage, "Arage", "AfeverRage", visit);
        StateFields(self.onAutoNormal, "Anormal", "AfeverNormal", visit);
        StateFields(self.onAutoJump, "Ajump", "AfeverJump", visit);
        StateFields(self.onAutoStun, "Astun", "AfeverStun", visit);
        FormulaValues::JsonFields(self, visit);
    }

private:
    template <class State, class Visit>
    static void StateFields(State& state, const std::string& plain, const std::string& fever, const Visit& visit)
    {
        visit(plain + "TensionINC", state.tensionInc);
        visit(plain + "TensionDEC", state.tensionDec);
        visit(plain + "Pull", state.pull);
        visit(plain + "Escape", state.escape);
        visit(plain + "HPDEC", state.HPDec);
        visit(fever + "TensionINC", state.fvTensionInc);
        visit(fever + "TensionDEC", state.fvTensionDec);
        visit(fever + "Pull", state.fvPull);
        visit(fever + "Escape", state.fvEscape);
        visit(fever + "HPDEC", state.fvHPDec);
    }
};

} // namespace tw
