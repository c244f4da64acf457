/*
 * Plays fights from the cast to the result or the loss, and checks both what happens on the way
 * and what is left for the next fight. Tests hook a fish through the driver and then often steer
 * the live battle directly, by forcing a fish state, setting the distance to 0 or calling
 * EndBattle(). Battle::battleState is what the waits watch; after giving up, a test waits for
 * READY before it goes on. The packets sent are kept, so charges and reports can be compared with
 * what the client holds.
 */
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/ceremony/RotateAround.h"
#include "battle/developer/FishTestInfo.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/fish/FishInfo.h"
#include "battle/fish/JumpInfo.h"
#include "battle/hook/Hook.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/rod/FishLineRenderer.h"
#include "battle/rod/RodController.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "driver/Angler.h"
#include "engine/markup/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraEffects.h"
#include "engine/world/LineRenderer.h"
#include "player/user/UserData.h"
#include "support/Play.h"
#include "ui/UIManager.h"

namespace tw {
namespace {

using testing::ElementsAre;

constexpr uint16_t SERGEANT_MAJOR = 2;
constexpr uint16_t HAMMERHEAD = 18;

class Fight : public Play {
protected:
    // The default arrangement does nothing but is a real function, because it is called without a
    // check; an empty std::function would throw here.
    void Start(const std::function<void(server::Arranger&)>& arrange = [](server::Arranger&) {})
    {
        StartInLobby([&](server::Arranger& account) {
            account.SkipTutorial();
            arrange(account);
        });
        ClosePopups();
    }

    // Goes through the battle's instance at every call, so it may be used only while the battle's
    // scene is loaded: after leaving for the title the instance is null.
    static FishData& Hooked() { return *Battle::Instance()->fishData; }
    static Fish& Body() { return *FishLineRenderer::Instance()->fish; }
    static CameraMovement& View() { return *CameraMovement::Instance(); }

    static void WaitForState(Battle::BattleState state)
    {
        WaitUntil([=] { return Battle::battleState == state; }, "the battle's state");
    }

    // Lands the fish without reeling, by putting it at distance 0. It returns at the ceremony, so
    // a test that needs the result panel still has to wait for it.
    static void ReelItIn()
    {
        BattleUI::Instance()->fishStateIndicator->SetCurrentDistance(0);
        WaitForState(Battle::CEREMONY);
    }

    // Starts from the formula in force and replaces five rates, so the delays that the tests read
    // from it stay as they were. The bolt is the state called CRAZY elsewhere.
    static void SetWeights(float keep, float normal, float rage, float jump, float bolt)
    {
        ServerFormulaData formula = GameManager::FormulaData();
        formula.normalAlgorithmKeepRate = keep;
        formula.normalAlgorithmNormalRate = normal;
        formula.normalAlgorithmRageRate = rage;
        formula.normalAlgorithmJumpRate = jump;
        formula.normalAlgorithmCrazyRate = bolt;
        GameManager::SetTable("BattleFormulaData", {{"BattleFormulaData", formula}});
    }

    static std::vector<uint16_t> FishShowing()
    {
        std::vector<uint16_t> ids;
        // The search also returns fish that are hidden, hence the test for being active.
        for (const FishInfo* fish : Battle::Instance()->GetAllInChildren<FishInfo>())
            if (fish->ActiveSelf()) ids.push_back(fish->fishID());
        return ids;
    }
};

TEST_F(Fight, TheReportCarriesTheLandedFishWithItsComboBonus)
{
    Start();
    HookAFish(SERGEANT_MAJOR);
    EXPECT_EQ(BattleUI::Instance()->fishStateIndicator->CurrentDistance(), 50);
    EXPECT_FLOAT_EQ(FishLineRenderer::Instance()->fishEndPoint->Position().z, 26.4f);
    // Taken before the fight, so that the check does not depend on Point() staying the same during
    // it. A fish drawn at 300 points that earns a bonus of 20 must be reported with 320.
    const int32_t drawnPoints = Hooked().attribute->Point();

    ASSERT_EQ(Angler().Fight(), BattleResult::SUCCESS);
    WaitForResult();

    const Json report = Sent(Packet::FISHING_RESULT).at(0);
    EXPECT_EQ(report.Get<int>("battleResult"), 1);
    EXPECT_EQ(report.Get<int>("fishID"), SERGEANT_MAJOR);
    EXPECT_EQ(report.Get<int>("comboCnt"), Hooked().comboCount);
    EXPECT_GT(Hooked().attribute->Bonus(), 0);
    EXPECT_EQ(report.Get<int>("fishPoint"), drawnPoints + Hooked().attribute->Bonus());
    EXPECT_EQ(FishData::FishingCount, 1);
}

TEST_F(Fight, AFightThatEndsInMidJumpLeavesNothingToTheNext)
{
    Start();
    // Both ways out of a jump are tried, the landing and the snapped line, since each has to clear
    // away the fever and the jump by its own path.
    for (const bool landed : {true, false}) {
        HookAFish(HAMMERHEAD);
        View().StartFever();
        Hooked().ChangeState(FishBattleState::JUMP);
        Wait(0.5f);
        // Makes sure that there is an effect to be left behind; without it the check after the
        // fight would prove nothing.
        ASSERT_TRUE(View().Get<CameraEffects>()->RadialBlur());
        if (landed) {
            ReelItIn();
            WaitForResult();
            Tap("CatchResult/sell");
            WaitForState(Battle::READY);
        } else {
            Battle::Instance()->EndBattle(BattleResult::FAIL_TENSION);
            AcceptLoss();
        }
        ClosePopups();
        EXPECT_FALSE(View().Get<CameraEffects>()->RadialBlur());

        HookAFish(HAMMERHEAD);
        // Even with its routines stopped, the second fish must lose health and run. Either would
        // fail if the jump before had left its mark on the new fight.
        Hooked().StopAllRoutines();
        const float depth = FishLineRenderer::Instance()->fishEndPoint->LocalPosition().z;
        Wait(1);
        EXPECT_LT(Hooked().CurrentHPRatio(), 1) << "it takes no damage";
        EXPECT_GT(FishLineRenderer::Instance()->fishEndPoint->LocalPosition().z, depth) << "it does not run";
        const float slackView = View().thisCam().FieldOfView();
        View().SetTensionZoom(1);
        EXPECT_LT(View().thisCam().FieldOfView(), slackView) << "the fever's zoom still holds the camera";
        Battle::Instance()->EndBattle(BattleResult::GIVE_UP);
        WaitForState(Battle::READY);
        ClosePopups();
    }
}

TEST_F(Fight, ABrokenBoltWithNoOtherStateToChooseDoesNotHangTheFrame)
{
    Start();
    // Only staying in the present state has any weight, so the broken bolt finds nothing to change
    // to. A choice repeated until it gave another state would never end.
    SetWeights(1, 0, 0, 0, 0);
    HookAFish(HAMMERHEAD);
    // The formula counts its delays in ticks, which oneTick turns into seconds. The extra 0.1
    // carries the wait safely past the moment itself.
    Wait(GameManager::FormulaData().normalAlgorithmDelay * Battle::oneTick + 0.1f);
    Hooked().ChangeState(FishBattleState::CRAZY);
    Hooked().BreakCrazy();
    Wait(GameManager::FormulaData().normalAlgorithmHoldDelay * Battle::oneTick + 0.1f);
    EXPECT_EQ(Hooked().fishBattleState, FishBattleState::CRAZY);

    // Now the jump has all the weight, but it is barred after a bolt. The fish falls back to
    // NORMAL although that has a weight of 0.
    SetWeights(0, 0, 0, 1, 0);
    Frames(2);
    EXPECT_EQ(Hooked().fishBattleState, FishBattleState::NORMAL) << "a bolt never leads into a jump";
}

TEST_F(Fight, ABoltRunsToTheEdgeOfTheSwimAndTheCameraKeepsTheFishInTheMiddle)
{
    Start();
    HookAFish(HAMMERHEAD);
    // Stopped so that no change of state cuts in on the bolt that the test starts by hand.
    Hooked().StopAllRoutines();
    Node& anchor = *FishLineRenderer::Instance()->floatAnchor;
    // Half a degree off the middle decides the side: from -0.5 the bolt runs to the lower limit,
    // from 0.5 to the upper one. The turn is about the y axis, though the limits are named after
    // z.
    for (const auto& [from, edge] : {std::pair{-0.5f, Fish::MIN_ROTATE_Z}, {0.5f, Fish::MAX_ROTATE_Z}}) {
        anchor.SetLocalEuler({0, from, 0});
        Body().SetMoveFlee(FishBattleState::CRAZY);
        Wait(1.5f);
        EXPECT_NEAR(anchor.LocalEuler().y, edge, 0.01f);
        const Vec3 onScreen = View().thisCam().WorldToScreen(FishLineRenderer::Instance()->fishEndPoint->Position());
        // The middle is half of the canvas's width, with 10 units allowed to either side.
        EXPECT_NEAR(onScreen.x, Canvas::Extent().x / 2, 10);
    }
}

TEST_F(Fight, EveryStyleOfJumpLeavesTheWaterAndEndsInAnotherState)
{
    Start();
    for (JumpInfo* style : Body().GetAllInChildren<JumpInfo>()) {
        HookAFish(HAMMERHEAD);
        Hooked().StopAllRoutines();
        // Set after the fish is hooked and before the change of state, so that the jump starts
        // with this style.
        Body().currentFish = style;
        Hooked().ChangeState(FishBattleState::JUMP);
        float highest = 0;
        WaitUntil(
            [&] {
                // The condition doubles as the measurement: it notes the height each time it is
                // asked, because the peak has passed by the time the jump ends.
                highest = std::max(highest, Body().fishBody->Position().y);
                return !Hooked().isJump;
            },
            style->GetNode().Name() + " to end");

        EXPECT_GT(highest, 1) << style->GetNode().Name();
        // The time scale is shared by the whole game, so a jump must have put it back to 1 when it
        // ends.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Hooked().fishBattleState, FishBattleState::RAGE);
        Battle::Instance()->EndBattle(BattleResult::GIVE_UP);
        WaitForState(Battle::READY);
        ClosePopups();
    }
}

TEST_F(Fight, ACancelIsChargedOnceHoweverOftenTheReelIsPressedMeanwhile)
{
    Start();
    const int32_t energy = UserData::Instance().Energy();
    CastAndWaitForBite();
    // Found before the cancel, so that the press on the reel can follow at once without looking
    // for the knob again.
    const Vec2 knob = Reach("reel/knob");
    // Holds the server's answers back for 30 frames, so that both presses of the reel fall while
    // the cancel is still unanswered.
    latencyFrames = 30;
    TapAt(Reach("Hook/cancel"));
    TapAt(knob);
    BattleUI::Instance()->hook->OnHook();
    WaitForState(Battle::READY);

    // One charge, one casting's worth of energy and the result 6 show that the cancel won and
    // neither press hooked the fish.
    EXPECT_EQ(Sent(Packet::USE_ITEMS).size(), 1u);
    EXPECT_EQ(UserData::Instance().Energy(), energy - StageManager::Instance().CastingEnergy());
    EXPECT_EQ(Sent(Packet::FISHING_RESULT).at(0).Get<int>("battleResult"), 6);
    EXPECT_FALSE(IsShowing("FailPopup"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Fight, AfterARefusedCancelTheFishCanStillBeHooked)
{
    Start();
    CastAndWaitForBite();
    // The refused charge must leave the fish waiting at the hook, so that the reel can still start
    // the battle.
    AnswerNext(Packet::USE_ITEMS, {{"ret", 2}});
    Tap("Hook/cancel");
    TapAt(Reach("reel/knob"));
    WaitForState(Battle::BATTLE);
}

TEST_F(Fight, TheEndOfAFightGoesOutOnlyOnceTheServerHasItsCast)
{
    Start();
    bool castLost = false;
    network = [&](Endpoint endpoint) {
        // Loses the first USE_ITEMS alone. At that one the exchange returns false and the packet
        // is lost; from then on it returns true and they are delivered. Other endpoints stop at
        // the first condition and do not set the flag.
        return endpoint == Packet::USE_ITEMS && !std::exchange(castLost, true) ? Fate::LOST : Fate::DELIVERED;
    };
    HookAFish(SERGEANT_MAJOR);
    Battle::Instance()->EndBattle(BattleResult::FAIL_TENSION);
    EXPECT_THAT(Sent(Packet::FISHING_RESULT), testing::IsEmpty()) << "before the cast is answered";
    WaitFor("FailPopup/ok");

    const auto last = [&](Endpoint endpoint) {
        // Searches from the end, so it gives a reverse iterator to the newest exchange with that
        // endpoint. A greater position therefore means an earlier exchange: with the cast at index
        // 5 and the report at index 6 of seven, the positions are 1 and 0, and their difference of
        // 1 shows that the cast went first.
        return std::ranges::find(exchanges | std::views::reverse, endpoint, &Exchange::endpoint);
    };
    EXPECT_EQ(last(Packet::USE_ITEMS)->reply["ret"], 1);
    EXPECT_EQ(last(Packet::FISHING_RESULT)->reply["ret"], 1);
    EXPECT_GT(last(Packet::USE_ITEMS) - last(Packet::FISHING_RESULT), 0) << "the cast went first";
}

TEST_F(Fight, GivingUpHidesTheFish)
{
    Start();
    HookAFish(HAMMERHEAD);
    Battle::Instance()->EndBattle(BattleResult::GIVE_UP);
    WaitForState(Battle::READY);
    // A different species is hooked next, so a fish left showing would appear as a second id.
    HookAFish(SERGEANT_MAJOR);
    EXPECT_THAT(FishShowing(), ElementsAre(SERGEANT_MAJOR));
}

TEST_F(Fight, TheSonarBracketsThePointsAndEverySkippedFishIsPaidAtTheHookSet)
{
    const auto cost = [] { return StageManager::Instance().CastingEnergy(); };
    Start([](server::Arranger& account) { account.Set(SortID::ITEM_POINT, 2); });
    UserData::Instance().GetExpItem(ExpItemType::POINT).SetChecked(true);
    const int32_t energy = UserData::Instance().Energy();

    CastAndWaitForBite();
    EXPECT_FALSE(IsShowing("Hook/cancel"));
    const std::string estimate = TextOf("SonarPanel/fishPointText");
    // The estimate is a text with its lower bound first and its upper bound last, parted by
    // spaces. The fish's points must lie strictly between the two.
    const auto bounds = Split(estimate, ' ');
    EXPECT_LT(ParseNumber<int>(bounds.front()), Hooked().attribute->Point());
    EXPECT_GT(ParseNumber<int>(bounds.back()), Hooked().attribute->Point());

    Tap("SonarPanel/next");
    WaitFor("SonarPanel/nextCover");
    TapAt(Reach("reel/knob"));
    WaitForState(Battle::BATTLE);
    // One fish was skipped and one hooked, so the energy of two casts is gone, and both sonars
    // with it.
    EXPECT_EQ(UserData::Instance().Energy(), energy - 2 * cost());
    EXPECT_EQ(Account().Holding(SortID::ITEM_POINT), 0);
}

TEST_F(Fight, ARivalCatchAfterTheBattlesEndShowsNoRankOfTheCatchBefore)
{
    Start();
    HookAFish(SERGEANT_MAJOR);
    ReelItIn();
    WaitForResult();
    // The ordinary catch must leave a result behind, or there would be nothing for the rival
    // catches to clear.
    ASSERT_TRUE(Battle::Instance()->FishingResult().has_value());
    Tap("CatchResult/sell");
    ClosePopups();

    GameManager::SetGameMode(GameMode::RIVAL);
    // The order matters: the accepted answer leaves a rank, and the refused one after it must not
    // show that rank again.
    for (const int ret : {1, 2}) {
        AnswerNext(Packet::RIVAL_CATCH, {{"ret", ret}, {"myRank", 7}});
        HookAFish(SERGEANT_MAJOR);
        ReelItIn();
        WaitForResult();
        EXPECT_EQ(Battle::Instance()->RivalResult().has_value(), ret == 1);
        EXPECT_FALSE(Battle::Instance()->FishingResult().has_value()) << "nor the record of the catch before";
        Tap("CatchResult/sell");
        ClosePopups();
    }
}

TEST_F(Fight, ARefusedReportLeadsToTheLobbyAndTheNextCatchOpensOneResult)
{
    Start();
    AnswerNext(Packet::FISHING_RESULT, {{"ret", 9}});
    HookAFish(SERGEANT_MAJOR);
    ReelItIn();
    WaitForState(Battle::RESULT);
    Tap("PopupComponent/okButton");
    WaitForLobby();
    EXPECT_THAT(FishShowing(), ElementsAre());

    HookAFish(SERGEANT_MAJOR);
    // This fight is lost, so a result panel appearing now could only come from the catch whose
    // report was refused.
    Battle::Instance()->EndBattle(BattleResult::FAIL_DISTANCE);
    Wait(1);
    EXPECT_FALSE(IsShowing("CatchResult/keep"));
}

TEST_F(Fight, ASnappedLineFallsInSlowMotionAndARedLineTurnsGoldAgain)
{
    Start();
    HookAFish(HAMMERHEAD);
    FishLineRenderer& line = *FishLineRenderer::Instance();
    const LineRenderer& drawn = *line.GetInChildren<LineRenderer>();
    line.UpdateLineColor(0.5f);
    // The colour at half tension serves as the line's resting colour, to which it must return as
    // soon as the fight ends, before another frame has run.
    const Color rest = drawn.color;
    line.UpdateLineColor(1);
    EXPECT_EQ(drawn.color, Color::RED);

    Battle::Instance()->EndBattle(BattleResult::FAIL_TENSION);
    EXPECT_EQ(drawn.color, rest);
    WaitForState(Battle::FAIL_MID);
    // Half speed lasts through FAIL_MID and must be over when FAIL begins, by which time the
    // line's end has dropped below y = 0.
    EXPECT_EQ(Time::Scale(), 0.5f);
    WaitForState(Battle::FAIL);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(drawn.Points().back().y, 0);
}

TEST_F(Fight, AWaitingLineMeetsTheFloatFromAboveAsTheFloatRidesTheWaves)
{
    Start();
    TapAt(Reach("MainUI/cast"));
    WaitUntil([] { return FishLineRenderer::Instance()->WaitFish(); }, "the float on the water");
    const LineRenderer& line = Find<LineRenderer>("Line");
    // Stops early if a fish bites, since from then on the line is no longer a waiting one.
    for (int frame = 0; frame < 240 && FishLineRenderer::Instance()->WaitFish(); ++frame) {
        Frames(1);
        const float lowest = std::ranges::min(line.Points(), {}, &Vec3::y).y;
        // The last point is where the line meets the float. No other point may hang lower, apart
        // from a thousandth for rounding, in any frame as the float moves.
        ASSERT_GE(lowest, line.Points().back().y - 0.001f) << "frame " << frame;
    }
}

TEST_F(Fight, AFlickOverTheSeaCastsEachTimeButNeverInAFight)
{
    Start();
    const auto flick = [] { Drag({640, 300}, {640, 560}); };
    // The second round shows that a cancelled cast leaves the flick working.
    for (int cast = 0; cast < 2; ++cast) {
        flick();
        ASSERT_EQ(Battle::battleState, Battle::CASTING);
        Tap("Hook/cancel");
        WaitForState(Battle::READY);
        ClosePopups();
    }
    HookAFish();
    flick();
    EXPECT_EQ(Battle::battleState, Battle::BATTLE);
}

TEST_F(Fight, TheGyroscopeTiltsTheRodAtRestAndOnlySoFar)
{
    Start();
    Device().rotation = {.x = -1, .y = 1};
    Wait(1);
    const Node& rod = Battle::Instance()->rodController->GetNode();
    // The rod stops at 17 degrees either way. Angles are read from 0 to 360, so 343 stands for
    // -17, and the 340 during the fight for -20.
    EXPECT_NEAR(rod.LocalEuler().x, 17, 0.01f);
    EXPECT_NEAR(rod.LocalEuler().z, 343, 0.01f);

    HookAFish();
    EXPECT_FALSE(Device().gyroscopeEnabled);
    EXPECT_NEAR(rod.LocalEuler().x, 340, 0.01f);
}

TEST_F(Fight, ATapSpinsTheDisplayedFish)
{
    Start();
    HookAFish(HAMMERHEAD);
    ReelItIn();
    WaitForResult();
    Wait(1);
    // The fish's place is worked out from the camera at the moment of the tap, so the test does
    // not rely on a fixed spot on the screen.
    TapAt(View().thisCam().WorldToScreen(Body().fishBody->Position()));
    Wait(1);
    EXPECT_GT(RotateAround::Instance()->GetNode().LocalEuler().y, 15);
}

TEST_F(Fight, LeavingForTheTitleInMidJumpEndsTheBattleWithTheScene)
{
    Start();
    HookAFish(HAMMERHEAD);
    Hooked().ChangeState(FishBattleState::JUMP);
    UIManager::Instance()->GoTitle();
    WaitUntil([] { return UIManager::Instance()->OnEntry(); }, "the title");
    Frames(2);
    EXPECT_EQ(Battle::Instance(), nullptr);
    // The time scale outlives the scene, so a jump cut off by leaving has to give it back as the
    // battle goes.
    EXPECT_EQ(Time::Scale(), 1);

    WaitForLobby();
    ClosePopups();
    HookAFish();
}

TEST_F(Fight, TheDevelopersOverlayForcesAFishOfThisFisheryOnly)
{
    Start();
    ASSERT_EQ(FishTestInfo::Current(), nullptr);
    Instantiate("InfoDisplay", BattleUI::Instance()->GetNode());
    Tap("InfoDisplay/toggle");
    Tap("FishTestInfo/fish");
    // The ratio typed is below the least one allowed, and the cast must raise it to LEAST_RATIO
    // instead of using it as it is.
    for (const auto& [field, text] : {std::pair{"FishTestInfo/fishID", "18"}, {"FishTestInfo/ratio", "0.1"}}) {
        Tap(field);
        Type(text);
    }
    Tap("FishTestInfo/fish");
    // Calls the cast's handler directly, which draws the fish anew without playing a cast.
    Hooked().OnCast();
    EXPECT_EQ(Hooked().attribute->FishID(), HAMMERHEAD);
    EXPECT_EQ(Hooked().attribute->Ratio(), FishTestInfo::LEAST_RATIO);

    // No fish of this fishery has this id, so it must not be forced, and the draw gives a common
    // fish.
    FishTestInfo::Current()->OnEndEditFishID("9999");
    Hooked().OnCast();
    EXPECT_EQ(Hooked().attribute->FishType(), FishSortType::COMMON);
}

} // namespace
} // namespace tw
