/*
 * Carries out what particular steps do to the battle and decides when they are over.
 * SetCustomizeStep acts once at the start of a step; CheckCondition then polls the battle, the
 * line and the inventory, and advances the guide or makes it jump. Both go by the current guide
 * id, compared with the constants here and looked up in GUIDE_FISH and GUIDED_FIGHTS. Nothing is
 * remembered between calls, as all state lives in the guide and the game's own objects.
 */
#include "tutorial/GuideSteps.h"

#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/ReelController.h"
#include "battle/rod/FishLineRenderer.h"
#include "core/rules/GuideRules.h"
#include "data/GameManager.h"
#include "player/inventory/Inventory.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuidePages.h"
#include "tutorial/reward/GuideRewardPopup.h"

namespace tw {

namespace {

// The steps with a script of their own.
constexpr int32_t FIRST_CAST = 101;
constexpr int32_t FIRST_FISH = 102;
constexpr int32_t FIRST_BITE = 104;
constexpr int32_t FIRST_FIGHT = 107;
constexpr int32_t GUIDED_FEVER = 109;
constexpr int32_t FIRST_CATCH = 110;
constexpr int32_t RUBBISH = 402;
constexpr int32_t EQUIP_LINE = 607;
constexpr int32_t COMBO_CAST = 802;
constexpr int32_t COMBO_FIGHT = 806;
constexpr int32_t COMBO_VERDICT = 807;

constexpr int32_t RETRY_TALK = 1011;
constexpr int32_t COMBO_MADE_TALK = 1034;
constexpr int32_t COMBO_MISSED_TALK = 1035;

constexpr int32_t COMBO_GOAL = 15;
constexpr float BITE_DELAY = 1;

/// The first two guided fish have these hit points, and the very first fights like that species.
constexpr uint32_t EASY_HP = 2000;
constexpr uint16_t EASY_FISH = 1;

// The first fight is held for the fever when the fish is weak, or strong and far away.
constexpr float WEAK_HP_RATIO = 0.3f;
constexpr float STRONG_HP_RATIO = 0.4f;
constexpr float FAR_DISTANCE = 120;

/// A step that waits for a catch, and the talk at which the guide starts again after a loss.
struct GuidedFight {
    int32_t guideID;
    int32_t retryID;
};

// A loss in step 305, for example, leads back to step 301. The 1011 in the last row is a guide id
// and has nothing to do with RETRY_TALK, a talk id of the same number.
constexpr std::array<GuidedFight, 4> GUIDED_FIGHTS{{{305, 301}, {705, 701}, {COMBO_FIGHT, 801}, {1011, 1007}}};

// The result points into the table, so the table has to outlive it. It is null when no row has
// that id, which the callers use as their test.
template <class Table>
auto* RowOf(const Table& table, int32_t guideID)
{
    const auto row = std::ranges::find(table, guideID, &Table::value_type::guideID);
    return row == table.end() ? nullptr : &*row;
}

BattleUI& Hud()
{
    return *BattleUI::Instance();
}

FishData& HookedFish()
{
    return *Battle::Instance()->fishData;
}

bool LineWaits()
{
    return FishLineRenderer::Instance()->WaitFish();
}

bool ComboMade()
{
    return HookedFish().comboCount >= COMBO_GOAL;
}

// Gives the hooked fish the figures that the step prescribes. The weight is the species' base
// weight times the ratio, so a base of 200 at a ratio of 1.5 gives 300.
void SetBattleFish(const Rules::GuideFish& forced, GuideKind guide, GuidePages& pages)
{
    const ServerFishData* const row = GameManager::ServerGD().GetFishDataByID(forced.fishID);
    // For a fish that the server's data does not hold, the hooked fish, the reel and the price on
    // the page all stay as they are.
    if (!row) return;
    const FishStatus status{.fishID = forced.fishID,
                            .fisheryID = uint16_t(row->FisheryID),
                            .fishRatio = forced.ratio,
                            .fishWeight = row->FishBaseWgt * forced.ratio,
                            .fishPoint = int32_t(row->FishBasePoint),
                            .fishStar = forced.stars,
                            .fishType = uint8_t(row->FishType)};

    // The second guide keeps whatever its new bait has brought.
    const bool first = guide == GuideKind::FISHING_1ST;
    const bool second = guide == GuideKind::FISHING_2ND;
    if (!second) HookedFish().SetGuideFish(status, first ? EASY_FISH : 0);
    if (first || second) HookedFish().SetFishHP(EASY_HP);
    Hud().reelController->ReelContollerDisable();
    // Read after the fish has been set, so that the page shows the price of the fish now on the
    // hook. In the second guide that is the player's own catch.
    pages.SetFishPrice(HookedFish().attribute->Price());
}

// Releases the hold that WatchFirstFight placed on leaving step 107; otherwise the fight would
// still be held during the fever.
void StartGuidedFever()
{
    Hud().BattleHold = false;
    Hud().reelController->SetAutoFishing(false);
    Hud().feverGauge->StartGuideFever();
}

// At a hit point ratio of 0.25 the lesson is due at any distance, and at 0.5 only beyond 120. At
// 0.35 neither condition holds, so the fight goes on until the ratio or the distance changes.
bool FeverLessonDue()
{
    if (Battle::battleState != Battle::BATTLE || Hud().feverGauge->Fevering()) return false;
    const float hp = HookedFish().CurrentHPRatio();
    return hp < WEAK_HP_RATIO || (hp > STRONG_HP_RATIO && Hud().fishStateIndicator->CurrentDistance() > FAR_DISTANCE);
}

// Serves steps 107 and 109. A result leads to step 110 from either, even if the fight ended before
// the fever lesson. READY means that there is no catch, so the guide returns to the first cast,
// with the hold cleared for the next fight. Only step 107 may start the lesson, or step 109 could
// hold the fight again.
void WatchFirstFight(GuideManager& guide)
{
    if (Battle::battleState == Battle::RESULT) {
        guide.JumpTo(FIRST_CATCH);
    } else if (Battle::battleState == Battle::READY) {
        Hud().BattleHold = false;
        guide.JumpTo(FIRST_CAST);
    } else if (guide.CurrentGuideID() == FIRST_FIGHT && FeverLessonDue()) {
        Hud().BattleHold = true;
        guide.NextGuideStep();
    }
}

// READY counts as a loss here. A result other than SUCCESS changes nothing, and the guide stays on
// its step until the battle is READY again.
void WatchFight(GuideManager& guide, const GuidedFight& fight)
{
    if (Battle::battleState == Battle::READY) {
        // Set before the jump, so that the step already has its new talk when it starts.
        guide.SetTalk(fight.retryID, RETRY_TALK);
        guide.JumpTo(fight.retryID);
    } else if (Battle::battleState == Battle::RESULT && Battle::Instance()->battleResult == BattleResult::SUCCESS) {
        // The verdict has to be chosen before the guide moves on to the step that speaks it. A
        // combo of 15 gets COMBO_MADE_TALK, one of 14 COMBO_MISSED_TALK.
        if (fight.guideID == COMBO_FIGHT)
            guide.SetTalk(COMBO_VERDICT, ComboMade() ? COMBO_MADE_TALK : COMBO_MISSED_TALK);
        guide.NextGuideStep();
    }
}

// Steps 102 and 104 read the same state in opposite senses: the first ends once the line waits for
// a fish, the second once it no longer does.
bool StepIsDone(int32_t guideID)
{
    switch (guideID) {
    case FIRST_FISH: return LineWaits();
    case FIRST_BITE: return !LineWaits();
    case EQUIP_LINE: return Inventory::Instance().EquippedLine()->GearType() == GearGradeType::B;
    default: return false;
    }
}

} // namespace

void GuideSteps::SetCustomizeStep(GuideManager& guide, GuidePages& pages)
{
    const int32_t id = guide.CurrentGuideID();
    if (const Rules::GuideFish* fish = RowOf(Rules::GUIDE_FISH, id)) SetBattleFish(*fish, guide.CurrentGuide(), pages);
    if (id == FIRST_BITE) Hud().OnWaitHook(BITE_DELAY);
    if (id == GUIDED_FEVER) StartGuidedFever();
    // The index 0 means that there is nothing to equip. The guide moves on when the popup closes.
    if (id == RUBBISH) GuideRewardPopup::Create({SortID::RECYCLE_GEAR, 0, 1}, 0, guide.NextAction());
}

void GuideSteps::CheckCondition(GuideManager& guide)
{
    const int32_t id = guide.CurrentGuideID();
    // At most one branch runs in a call, so a step that has just begun is not judged by the id
    // read above.
    if (StepIsDone(id)) {
        guide.NextGuideStep();
    } else if (id == FIRST_FIGHT || id == GUIDED_FEVER) {
        WatchFirstFight(guide);
    } else if (const GuidedFight* fight = RowOf(GUIDED_FIGHTS, id)) {
        WatchFight(guide, *fight);
    } else if (RowOf(Rules::GUIDE_FISH, id) && LineWaits()) {
        // The bite and the next step get the same delay, so that the guide moves on as the fish
        // bites.
        Hud().OnWaitHook(BITE_DELAY);
        guide.NextGuideStepAfter(BITE_DELAY);
    }
}

void GuideSteps::EndSale(GuideManager& guide)
{
    if (guide.CurrentGuide() != GuideKind::FISHING_4TH || ComboMade()) return guide.NextGuideStep();
    // JumpTo leaves pages as they are, so the page has to be hidden first.
    guide.HidePage();
    guide.JumpTo(COMBO_CAST);
}

} // namespace tw
