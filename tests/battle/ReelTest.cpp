/*
 * Checks the fight with a hooked fish: tension, distance, combo, strikes, jumps, fever, automatic
 * reeling and the ways to lose. Most tests call Start for an account of a given level, then
 * HookACalmFish, which freezes the fish's own behaviour so that the test alone decides its state.
 * From there they press and drag the knob, let Angler play, or set gauges directly and compare one
 * frame's change with the formula table. The last test needs no game and checks two pure rules.
 */
#include "battle/BattleUI.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/hud/ComboCounter.h"
#include "battle/reel/AutoPress.h"
#include "battle/reel/FeverArea.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/ReelController.h"
#include "battle/reel/TensionGauge.h"
#include "battle/rod/FishLineRenderer.h"
#include "data/GameManager.h"
#include "driver/Angler.h"
#include "engine/scene/Time.h"
#include "player/user/UserData.h"
#include "support/Play.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {
namespace {

using Result = Battle::BattleResult;
using Style = Angler::Style;

constexpr uint16_t SERGEANT_MAJOR = 2;
constexpr uint16_t LIONFISH = 10;
constexpr uint16_t HAMMERHEAD = 18;

class Reel : public Play {
protected:
    void Start(int level = 1)
    {
        StartInLobby([=](server::Arranger& account) {
            account.SkipTutorial();
            account.ReachLevel(level);
        });
        ClosePopups();
    }

    /// Begins a fight with a fish that changes its state only when the test says so.
    void HookACalmFish(uint16_t fishID = HAMMERHEAD)
    {
        HookAFish(fishID);
        Hooked().StopAllRoutines();
        // Drags are measured from this resting point, because the knob itself moves once it is
        // held.
        knob = Reach("reel/knob");
    }

    static BattleUI& Hud() { return *BattleUI::Instance(); }
    static FishData& Hooked() { return *Battle::Instance()->fishData; }
    static bool Fighting() { return Battle::battleState == Battle::BATTLE; }
    static void SetTension(float ratio)
    {
        // The ratio is relative to the hooked fish's own tension, so a fish must be hooked first,
        // and 0.5 means half whatever its species.
        Hud().tensionGauge->SetCurrentTension(ratio * float(Hooked().attribute->Tension()));
    }

    Vec2 knob{0};
};

TEST_F(Reel, EachWayToLoseShowsItsOwnHintAndLeadsBackToTheLobby)
{
    Start(10);
    for (const auto& [style, result, page] : {std::tuple{Style::HOLDING, Result::FAIL_TENSION, "tension"},
                                              {Style::SLACK, Result::FAIL_DISTANCE, "distance"},
                                              {Style::IDLE, Result::FAIL_HOOK, "hook"}}) {
        HookACalmFish();
        // Each style provokes one loss: holding on overloads the line, staying slack lets the fish
        // run out of distance, and idling loses the hook.
        ASSERT_EQ(Angler(style).Fight(), result);
        WaitFor(std::string("FailPopup/") + page);
        // Escape comes while the popup is still appearing and must not close it; only AcceptLoss
        // leads on.
        PressKey(Key::ESCAPE);
        EXPECT_TRUE(IsShowing("FailPopup")) << "it is still appearing";
        AcceptLoss();
        EXPECT_EQ(Battle::battleState, Battle::READY);
        // The server must be told the same result that the fight returned.
        EXPECT_EQ(Sent(Packet::FISHING_RESULT).back()["battleResult"].As<int>(), int(result));
        ClosePopups();
    }
}

TEST_F(Reel, HoldingSnapsEvenABeginnersLineOnTheWeakestRareFish)
{
    Start();
    HookACalmFish(LIONFISH);
    EXPECT_EQ(Angler(Style::HOLDING).Fight(), Result::FAIL_TENSION);
}

TEST_F(Reel, TheLineStandsTheTopForTheLevelsLimitAndEasingOffStartsThatAfresh)
{
    Start(8);
    HookACalmFish();
    Press(knob);
    WaitFor("brokenLineGO");
    // The first stand at the top lasts 1.8 seconds and the second 2.1, with the line whole at 1.9.
    // The limit at level 8 therefore lies between 1.9 and 2.1 seconds, and if the release did not
    // reset the clock, the line would snap early in the second stand.
    Wait(1.8f);
    Release();
    Press(knob);
    WaitFor("brokenLineGO");
    Wait(1.9f);
    EXPECT_TRUE(Fighting());
    Wait(0.2f);
    EXPECT_EQ(Battle::Instance()->battleResult, Result::FAIL_TENSION);
}

TEST_F(Reel, TheTutorialsHoldStopsDistanceComboAndTheBreak)
{
    Start(10);
    HookACalmFish();
    Hud().BattleHold = true;
    const float distance = Hud().fishStateIndicator->CurrentDistance();
    Press(knob);
    Wait(8);
    EXPECT_TRUE(Fighting());
    // Exact equality is meant: under the hold the distance may not move at all.
    EXPECT_EQ(Hud().fishStateIndicator->CurrentDistance(), distance);
    EXPECT_EQ(Hooked().comboCount, 0);
}

TEST_F(Reel, TheTensionMovesAtThePaceOfTheStateAndAFreshPressEasesIntoASlowerOne)
{
    Start();
    HookACalmFish();
    const ServerFormulaData& table = GameManager::FormulaData();
    TensionGauge& gauge = *Hud().tensionGauge;
    // The tension change for one frame at a pace of 1. Dividing by it turns a measured change back
    // into the units of the formula table, whatever the frame time.
    const float step = table.TensionVariance * (Time::DeltaTime() / Battle::oneTick);
    const auto paceFrom = [&](float ratio, bool press) {
        // Tension and gauge are both reset to the same ratio before each pull, so successive
        // samples don't drift up the curve.
        SetTension(ratio);
        gauge.SetGauge(ratio);
        const float before = gauge.CurrentTension();
        gauge.Pull(press);
        return (gauge.CurrentTension() - before) / step;
    };
    constexpr float SLACK = 0.001f;
    ASSERT_FALSE(Hud().spotGenerator->SpotAreaEnter());

    Hooked().fishBattleState = FishBattleState::RAGE;
    EXPECT_NEAR(paceFrom(0.2f, true), table.onRage.tensionInc, SLACK);
    EXPECT_NEAR(paceFrom(0.8f, true), 0.896f, SLACK) << "the curve caps it near the top";
    // This release also makes the next press a fresh one, which the easing below depends on.
    EXPECT_NEAR(paceFrom(0.2f, false), -table.onRage.tensionDec, SLACK);

    Hooked().fishBattleState = FishBattleState::STUN;
    const auto paceAfterQuarterSecond = [&] {
        float pace = 0;
        // Only the last frame's pace is kept. Rounding avoids losing a frame to float error: at 60
        // frames a second, 0.25 seconds is 15 frames.
        for (long frame = std::lround(0.25f / Time::DeltaTime()); frame > 0; --frame) pace = paceFrom(0.2f, true);
        return pace;
    };
    // A quarter second into the press the pace is midway between normal and stunned; another
    // quarter of the same press completes the change.
    EXPECT_NEAR(paceAfterQuarterSecond(), (table.onStun.tensionInc + table.onNormal.tensionInc) / 2, SLACK);
    EXPECT_NEAR(paceAfterQuarterSecond(), table.onStun.tensionInc, SLACK);
}

TEST_F(Reel, APressWinsLineByTheTensionAndAReleaseLosesItByTheFishsSpeed)
{
    Start();
    HookACalmFish();
    const auto& tuning = GameManager::FormulaData().onNormal;
    FishStateIndicator& marker = *Hud().fishStateIndicator;
    // One frame as a fraction of a tick, since the table's rates are per tick.
    const float ticks = Time::DeltaTime() / Battle::oneTick;
    SetTension(0.5f);

    marker.SetCurrentDistance(10);
    marker.SetDistance(true);
    // A pull scales with the tension ratio, here 0.5, and with the gear rate; the escape below
    // depends on neither.
    EXPECT_EQ(marker.CurrentDistance(), 10 - tuning.pull * 0.5f * UserData::GearRate * ticks);
    marker.SetCurrentDistance(10);
    marker.SetDistance(false);
    EXPECT_EQ(marker.CurrentDistance(), 10 + Hooked().attribute->EscapeSpeed() * tuning.escape * ticks);
}

TEST_F(Reel, ATapThatIsOverWithinAFramePullsForThatFrame)
{
    Start();
    HookACalmFish();
    FishStateIndicator& marker = *Hud().fishStateIndicator;
    SetTension(0.5f);
    marker.SetCurrentDistance(10);
    // Press and release fall within one frame, so the reel has to remember the press until that
    // frame is over.
    QuickTapAt(knob);
    EXPECT_LT(marker.CurrentDistance(), 10);
    EXPECT_TRUE(Find<ReelController>("reel").OnPressReel());
    Frames();
    EXPECT_FALSE(Find<ReelController>("reel").OnPressReel());
}

TEST_F(Reel, DamageIsBestNearHalfTension)
{
    Start();
    HookACalmFish();
    // The best range is not centred on 0.5: 0.36 still gives full damage, while 0.7 has already
    // dropped to 0.8. Both far ends give 0.5.
    for (const auto& [ratio, factor] :
         {std::pair{0.5f, 1.0f}, {0.36f, 1.0f}, {0.7f, 0.8f}, {0.8f, 0.6f}, {0.1f, 0.5f}, {2.0f, 0.5f}}) {
        SetTension(ratio);
        EXPECT_EQ(Hud().tensionGauge->DamageRatio(), factor) << ratio;
    }
    // The last case left the tension at twice the fish's limit, and the ratio is still reported as
    // 1.
    EXPECT_EQ(Hud().tensionGauge->TensionRatio(), 1);
}

TEST_F(Reel, ABoltIsStruckOnceByDraggingAgainstIt)
{
    Start();
    HookACalmFish();
    Hooked().ChangeState(FishBattleState::CRAZY);
    // The flight direction multiplies each sideways offset, so the test holds whichever way the
    // fish bolts.
    const auto flight = float(FishLineRenderer::Instance()->fish->CheckFleeDir());
    ASSERT_TRUE(IsShowing("strikeArrow"));

    Press(knob);
    // Dragging with the flight strikes nothing, and the knob stops at STRIKE_RANGE although the
    // finger goes on to 150.
    MoveTo(knob + Vec2(flight * 150, 0));
    EXPECT_EQ(Find<Widget>("reel/knob").AnchoredPosition().x, flight * ReelController::STRIKE_RANGE);
    MoveTo(knob - Vec2(flight * 69, 0));
    EXPECT_EQ(Hooked().strikeCount, 0);

    // A drag of 69 against the flight was too short and 71 is enough, so the threshold lies
    // between them. The frames that follow keep the knob there to show that one bolt is struck
    // only once.
    MoveTo(knob - Vec2(flight * 71, 0));
    Frames(3);
    EXPECT_EQ(Hooked().strikeCount, 1);
    EXPECT_FALSE(IsShowing("strikeArrow"));
    EXPECT_EQ(Find<ComboCounter>("combo").Combo(), 10);
    EXPECT_EQ(Find<ToggleObject>("combo").Current(), 1);
    Release();
    EXPECT_EQ(Find<Widget>("reel/knob").AnchoredPosition().x, 0);
}

TEST_F(Reel, OnlyALongUpwardSwipeStunsAJumpingFish)
{
    Start();
    HookACalmFish();
    const auto jump = [&](std::initializer_list<Vec2> swipes) {
        Hooked().ChangeState(FishBattleState::JUMP);
        WaitFor("jumpArrow");
        for (const Vec2& swipe : swipes) Drag(knob, knob + swipe, 0.05f);
        // The state is read only after the jump has ended, when its outcome is settled.
        WaitUntil([] { return !Hooked().isJump; }, "the jump's end");
        return Hooked().fishBattleState;
    };
    // Each swipe fails for its own reason: downward, too short, and more sideways than upward.
    EXPECT_EQ(jump({{0, -100}, {0, 30}, {-120, 100}}), FishBattleState::RAGE);
    // The short swipe must not spoil the later ones, and two long ones still count as a single
    // stun.
    EXPECT_EQ(jump({{0, 30}, {-100, 100}, {0, 100}}), FishBattleState::STUN);
    EXPECT_EQ(Hooked().stunCount, 1);
    EXPECT_TRUE(IsShowing("freezeGO"));
}

TEST_F(Reel, AFeverReelsByItselfThroughAReleaseAndAPause)
{
    Start();
    HookACalmFish();
    ASSERT_TRUE(Angler().FightUntil([] { return Hud().feverGauge->Fevering(); }));
    const int combo = Hooked().comboCount;
    const float distance = Hud().fishStateIndicator->CurrentDistance();
    const float duration = GameManager::FormulaData().feverDuration;
    EXPECT_FALSE(IsShowing("reel/knob"));

    // Angler may leave the reel pressed; from here on, only the fever can bring the fish closer.
    Release();
    Wait(duration / 2);
    const float halfway = Hud().fishStateIndicator->CurrentDistance();
    EXPECT_LT(halfway, distance);
    EXPECT_TRUE(IsShowing("CriticalPref"));

    Tap("BattleUI/pause");
    // Half the fever is left, so a pause of its full duration would end it if the clock kept
    // running.
    Wait(duration);
    Tap("MessageBox/okButton");
    ASSERT_TRUE(Hud().feverGauge->Fevering());
    // The knob returns when the fever ends, which has to happen within the half that was left.
    WaitFor("reel/knob", duration / 2);
    EXPECT_LT(Hud().fishStateIndicator->CurrentDistance(), halfway);
    // The fever's pulls bring the fish closer without adding to the combo.
    EXPECT_EQ(Hooked().comboCount, combo);
    EXPECT_LT(Hud().feverGauge->CurrentFever(), 1);
}

TEST_F(Reel, APauseOutsideTheSpotKeepsTheFeverGaugeAndStartsNoAutomaticReeling)
{
    Start();
    HookACalmFish();
    ASSERT_TRUE(Angler().FightUntil([] { return Hud().feverGauge->CurrentFever() > 50; }));
    Release();
    // Pausing inside the spot would be a different case, so the test waits until the spot has
    // moved off the edge.
    WaitUntil([] { return !Hud().spotGenerator->SpotAreaEnter(); }, "the edge to leave the spot");
    Tap("BattleUI/pause");
    const float fever = Hud().feverGauge->CurrentFever();
    const float spot = Hud().spotGenerator->SpotX();
    Wait(10);
    EXPECT_GT(fever, 0);
    EXPECT_EQ(Hud().feverGauge->CurrentFever(), fever);
    EXPECT_EQ(Hud().spotGenerator->SpotX(), spot);
    Tap("MessageBox/okButton");
    EXPECT_FALSE(Hud().reelController->AutoFishing());
    // The gauge falls again as soon as play resumes, so its standing still for ten seconds was the
    // pause's doing.
    EXPECT_LT(Hud().feverGauge->CurrentFever(), fever);
}

TEST_F(Reel, UnderAutomaticReelingAFullGaugeWaitsForAPress)
{
    Start();
    HookACalmFish();
    WaitFor("autoMarkGO");
    WaitUntil(
        [] {
            // Follows the moving spot by turning its offset from the centre into a ratio: an
            // offset of a quarter of FILL_SIZE gives 0.75. It is repeated at each poll until the
            // gauge is full.
            SetTension(0.5f + Hud().spotGenerator->SpotX() / TensionGauge::FILL_SIZE);
            return IsShowing("feverGuideGO");
        },
        "a full gauge");
    // A few frames pass with the gauge full to show that the fever does not start without a press.
    Frames(5);
    EXPECT_TRUE(Hud().feverGauge->FeverFull());
    Press(knob);
    EXPECT_FALSE(Hooked().AutoFishing);
    EXPECT_TRUE(Hud().feverGauge->Fevering());
}

TEST_F(Reel, ASpentFishComesInByItselfFromFiftyMetres)
{
    Start();
    HookACalmFish(SERGEANT_MAJOR);
    Hud().fishStateIndicator->SetCurrentDistance(120);
    Frames();
    EXPECT_TRUE(IsShowing("dangerDistanceGO"));
    // Takes away exactly the health that is left, which spends the fish without a fight.
    Hooked().SetDirectDamage(-Hooked().currentHP, false);
    Frames(61);
    // With nothing pressed, the fish set at 120 is now at 30, which is 20 nearer than the fifty
    // metres where a spent fish starts to come in.
    EXPECT_NEAR(Hud().fishStateIndicator->CurrentDistance(), 30, 0.01f);
    WaitForResult();
}

TEST(FightRules, LongFightsAndAutomaticPresses)
{
    // The penalty starts at 60 seconds with 1.1 and grows by 0.1 for each further full ten
    // seconds, so 150 seconds gives 1.1 + 0.9 = 2.
    for (const auto& [seconds, penalty] : {std::pair{59.9f, 1.0f}, {60, 1.1f}, {69.9f, 1.1f}, {70, 1.2f}, {150, 2}})
        EXPECT_FLOAT_EQ(FishStateIndicator::playTimePenalty(seconds), penalty);

    // The draw is passed in, so trying all hundred values gives the exact percentage of presses
    // with no randomness.
    const auto pressesInAHundred = [](int level, float tension) {
        return std::ranges::count_if(std::views::iota(0, 100),
                                     [=](int draw) { return ChooseAutoPress(level, tension, draw); });
    };
    // The pairs sit on either side of a step: at level 9, 0.34 always presses and 0.35 half the
    // time; at level 10 the chance falls from 70 to 30 on reaching 0.5.
    for (const auto& [level, tension, presses] :
         {std::tuple{9, 0.34f, 100}, {9, 0.35f, 50}, {9, 0.65f, 0}, {10, 0.49f, 70}, {10, 0.5f, 30}})
        EXPECT_EQ(pressesInAHundred(level, tension), presses) << level << " " << tension;
}

} // namespace
} // namespace tw
