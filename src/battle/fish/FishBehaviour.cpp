/*
 * Runs the fish's decisions as one coroutine on FishData: wait, draw a state, hold it, draw again.
 * A draw compares a random number with running sums of weights from the formula table, and a jump
 * or bolt that is ruled out turns into NORMAL. Changes go through FishData::ChangeState, which may
 * refuse them, so the loop looks at the state really in force before it picks how long to wait.
 */
#include "battle/fish/FishBehaviour.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/reel/TensionGauge.h"
#include "battle/rod/FishLineRenderer.h"
#include "data/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "tutorial/GuideManager.h"

namespace tw {

namespace {

using enum FishBattleState;

constexpr float LONGEST_BOLT = 2;
constexpr int32_t FIRST_GUIDE_WITH_JUMPS = 200;
constexpr int32_t FIRST_GUIDE_WITH_BOLTS = 400;

Fish& Body()
{
    return *FishLineRenderer::Instance()->fish;
}

// Holds back only while a guide is playing with a saved ID of at least 1. With 250 saved, jumps
// are allowed, as 250 is not below 200, but bolts are not.
bool GuideIsBefore(int32_t guideID)
{
    const int32_t saved = GuideManager::SavedGuideID();
    return GuideManager::IsPlaying() && saved >= 1 && saved < guideID;
}

bool CheckJumpRate(FishSortType type)
{
    // The draw is a whole number from 0 to 99, so a rate of 30 passes for 0 to 29 and a rate of 0
    // never does.
    const bool drawn = GameManager::FormulaData().JumpRate(int(type)) > float(Random::Range(0, 100));
    return drawn && !GuideIsBefore(FIRST_GUIDE_WITH_JUMPS);
}

bool CheckCrazyRate()
{
    return !GuideIsBefore(FIRST_GUIDE_WITH_BOLTS);
}

void SwimAtRandom(FishData& data, FishBattleState state)
{
    data.ChangeState(state);
    // The swim is drawn for the state chosen, even where the change is refused.
    Body().SetMoveRandom(state);
}

void TryJump(FishData& data)
{
    CheckJumpRate(data.attribute->FishType()) ? data.ChangeState(JUMP) : SwimAtRandom(data, NORMAL);
}

void TryBolt(FishData& data)
{
    if (!CheckCrazyRate()) return SwimAtRandom(data, NORMAL);
    data.ChangeState(CRAZY);
    Body().SetMoveFlee(data.fishBattleState);
}

void ChooseFirst(FishData& data)
{
    const ServerFormulaData& table = GameManager::FormulaData();
    const float rage = table.normalAlgorithmRageRate;
    const float total = rage + table.normalAlgorithmJumpRate;
    // With weights of 30 for rage and 10 for a jump, a draw of 35 tries the jump. A draw equal to
    // the total, as when both weights are 0, gives NORMAL.
    const float draw = Random::Range(0.0f, total);
    if (draw < rage) return SwimAtRandom(data, RAGE);
    draw < total ? TryJump(data) : SwimAtRandom(data, NORMAL);
}

/// From NORMAL or RAGE; `other` is the other of the two, and has that weight.
void NextFighting(FishData& data, FishBattleState other, float otherRate)
{
    const ServerFormulaData& table = GameManager::FormulaData();
    const float keep = table.normalAlgorithmKeepRate;
    const float change = keep + otherRate;
    const float jump = change + table.normalAlgorithmJumpRate;
    const float draw = Random::Range(0.0f, jump + table.normalAlgorithmCrazyRate);
    // Keeping the state draws a new swim without ChangeState, so SavedFishState() reports nothing
    // new. With weights of 40, 20, 10 and 30 for keep, other, jump and bolt, a draw of 65 lies
    // between 60 and 70 and tries a jump.
    if (draw < keep) return Body().SetMoveRandom(data.fishBattleState);
    if (draw < change) return SwimAtRandom(data, other);
    draw < jump ? TryJump(data) : TryBolt(data);
}

void NextCrazy(FishData& data)
{
    const ServerFormulaData& table = GameManager::FormulaData();
    const float keep = table.normalAlgorithmKeepRate;
    const float normal = keep + table.normalAlgorithmNormalRate;
    const float rage = normal + table.normalAlgorithmRageRate;
    const float draw = Random::Range(0.0f, rage + table.normalAlgorithmJumpRate);
    if (draw < keep) return;
    // The jump's share goes to NORMAL as well: with 40, 20, 30 and 10 for keep, normal, rage and
    // jump, a draw of 95 gives NORMAL.
    data.ChangeState(draw >= normal && draw < rage ? RAGE : NORMAL);
    Body().SetMoveReverse(data.fishBattleState);
}

void NextStun(FishData& data)
{
    BattleUI::Instance()->tensionGauge->SetFreezeEffect(false);
    data.ChangeState(NORMAL);
}

void ChooseNext(FishData& data)
{
    const ServerFormulaData& table = GameManager::FormulaData();
    switch (data.fishBattleState) {
    case CRAZY: return NextCrazy(data);
    case RAGE: return NextFighting(data, NORMAL, table.normalAlgorithmNormalRate);
    case NORMAL: return NextFighting(data, RAGE, table.normalAlgorithmRageRate);
    case STUN: return NextStun(data);
    // The first jump may still be under way after its hold; nothing is drawn then, and the caller
    // goes on waiting for its end.
    default: return;
    }
}

Routine HoldBolt(Ref<FishData> data)
{
    // A bolt that is broken already has nothing to wait for, and there may be no other state to choose.
    if (!data->isCrazy) {
        co_await NextFrame();
        co_return;
    }
    for (float crazyTime = 0; data->isCrazy && crazyTime < LONGEST_BOLT;) {
        crazyTime += Time::DeltaTime();
        co_await NextFrame();
    }
}

} // namespace

Routine FishBehaviour::NormalAlgorithm(Ref<FishData> data)
{
    const float hold = GameManager::FormulaData().normalAlgorithmHoldDelay * Battle::oneTick;
    co_await Seconds(GameManager::FormulaData().normalAlgorithmDelay * Battle::oneTick);
    ChooseFirst(*data);
    co_await Seconds(hold);

    for (;;) {
        // Tested only between holds: a fever that starts during a hold lets it run out and then
        // delays the next draw.
        co_await Until([data] { return !data->isFever; });
        if (data->currentHP <= 0) co_return;
        ChooseNext(*data);

        if (data->fishBattleState == CRAZY) {
            co_await HoldBolt(data);
        } else if (data->fishBattleState == JUMP) {
            co_await Until([data] { return data->fishBattleState != JUMP; });
            co_await Seconds(data->fishBattleState == STUN ? Battle::stunDuration() : hold);
        } else {
            co_await Seconds(hold);
        }
    }
}

} // namespace tw
