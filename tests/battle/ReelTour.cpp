/*
 * Plays whole reel fights in the running game and takes a screenshot at each notable moment. One
 * test steers a single fight through several forced states to the catch result; the other loses
 * three fights in three playing styles. Both stop the fish's running routines before the Angler
 * plays, then let it fight until a named node shows or a value on the fish is reached.
 */
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "driver/Angler.h"
#include "support/Play.h"

namespace tw {
namespace {

constexpr uint16_t MAHI_MAHI = 15;
constexpr uint16_t HAMMERHEAD = 18;

void Seasoned(server::Arranger& account)
{
    account.SkipTutorial();
    account.ReachLevel(10);
}

TEST_F(Tour, ReelFight)
{
    StartInLobby(Seasoned);
    ClosePopups();
    CastAndWaitForBite(MAHI_MAHI);
    Shot("fight-bite", 2.4f);
    TapAt(Reach("reel/knob"));
    WaitFor("FeverArea");

    FishData& fish = *Battle::Instance()->fishData;
    fish.StopAllRoutines();
    Angler angler;
    // A failed ASSERT_TRUE leaves only this lambda, so a moment that never comes skips its own
    // shot while the test goes on with the next one.
    const auto playOnTo = [&](std::string_view path, std::string_view shot, float seconds) {
        ASSERT_TRUE(angler.FightUntil([&] { return IsShowing(path); })) << path;
        Shot(shot, seconds);
    };
    Shot("fight-start", 0.4f);
    fish.ChangeState(FishBattleState::CRAZY);
    playOnTo("strikeArrow", "fight-bolt", 0.3f);
    playOnTo("strikeTextGO", "fight-strike", 0.25f);
    fish.ChangeState(FishBattleState::NORMAL);
    angler.FightUntil([&] { return fish.comboCount >= 21; });
    Shot("fight", 0.15f);
    playOnTo("feverOnAni", "fight-fever", 0.7f);
    // Plays on until fever has ended, so that the jump below is entered outside it.
    angler.FightUntil([&] { return !fish.isFever; });
    fish.ChangeState(FishBattleState::JUMP);
    playOnTo("jumpArrow", "fight-jump", 0.5f);
    playOnTo("resultAni", "fight-swipe", 0.25f);
    playOnTo("freezeGO", "fight-stun", 0.4f);
    angler.Fight();

    WaitForResult();
    Shot("catch-result", 2.5f);
    Tap("CatchResult/comboInfo");
    Shot("catch-result-combo");
    Tap("CatchResult/comboNote");
    Tap("CatchResult/points");
    Shot("catch-result-points", 2.5f);
}

TEST_F(Tour, ReelLosses)
{
    StartInLobby(Seasoned);
    using enum Angler::Style;
    // Each row joins a playing style, the warning node it has to bring up and a name for the
    // shots: HOLDING shows brokenLineGO and gives "fight-losing-tension" and "fight-lost-tension".
    // The first element spells out std::tuple because the list takes its type from it; the bare
    // braces convert to that type.
    for (const auto& [style, warning, name] : {std::tuple{HOLDING, "brokenLineGO", "tension"},
                                               {SLACK, "dangerDistanceGO", "distance"},
                                               {IDLE, "autoMarkGO", "hook"}}) {
        ClosePopups();
        HookAFish(HAMMERHEAD);
        Battle::Instance()->fishData->StopAllRoutines();
        Angler angler(style);
        angler.FightUntil([&] { return IsShowing(warning); });
        Shot(std::string("fight-losing-") + name, 0.2f);
        angler.Fight();
        WaitFor("FailPopup/ok");
        Shot(std::string("fight-lost-") + name);
        AcceptLoss();
    }
}

} // namespace
} // namespace tw
