/*
 * Plays a fight through the pointer with a delayed view of the screen, and supplies the steps
 * around it, from the cast to the result. In each frame the loop queues a fresh sight, decides on
 * the oldest one and turns the decision into a single pointer action. The finger's last place is
 * kept between frames, because it settles both the next decision and whether to press, move or
 * release. The free functions expect to run in order: cast, hook, fight, then the result or the
 * loss.
 */
#include "driver/Angler.h"

#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/reel/FeverArea.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/ReelController.h"
#include "battle/reel/TensionGauge.h"
#include "battle/result/ResultPvE.h"
#include "core/rules/CatchRules.h"
#include "data/GameManager.h"
#include "driver/Session.h"
#include "engine/scene/Time.h"
#include "player/ads/AdsManager.h"

namespace tw {

namespace {

constexpr size_t REACTION_FRAMES = Time::FRAME_RATE / 5;
constexpr int LONGEST_FIGHT_FRAMES = 600 * Time::FRAME_RATE;
constexpr int SLACK_TAP_FRAMES = Time::FRAME_RATE;

/// How far the edge may stray from the spot's middle before the finger answers.
constexpr float TOLERANCE = 25;

/// A thumb's pace in a frame, and the frames of a swipe.
constexpr float FINGER_SPEED = 16;
constexpr int SWIPE_FRAMES = 9;

bool Fighting()
{
    return Battle::battleState == Battle::BATTLE;
}

// Needs a running battle, so it is called after the cast has started. A ratio of 1 gives the base
// weight, and the points are worked out from the same ratio to match it.
void ForceFish(uint16_t fishID)
{
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerFishData* const row = tables.GetFishDataByID(fishID);
    if (!row) throw std::runtime_error("there is no fish " + std::to_string(fishID));
    const int32_t typePoints = tables.GetFishTypePoint(row->FishType);
    Battle::Instance()->fishData->SetGuideFish({.fishID = fishID,
                                                .fisheryID = uint16_t(row->FisheryID),
                                                .fishRatio = 1,
                                                .fishWeight = Rules::FishWeight(row->FishBaseWgt, 1),
                                                .fishPoint = Rules::FishPoints(typePoints, row->FishBasePoint, 1, 0),
                                                .fishStar = Rules::FishStars(100),
                                                .fishType = uint8_t(row->FishType)},
                                               0);
}

} // namespace

// The battle's UI must exist already, as the nodes are looked up here. The queue starts with
// REACTION_FRAMES blank sights, which show no knob, so the finger stays off until the first real
// sight reaches the front.
Angler::Angler(Style style)
    : style(style), knob(BattleUI::Instance()->GetNode().Find("reel/knob")),
      jumpArrow(BattleUI::Instance()->GetNode().Find("jumpArrow")),
      strikeArrow(BattleUI::Instance()->GetNode().Find("strikeArrow")), reelCenter(knob->Parent()->Position()),
      sights(REACTION_FRAMES)
{}

Battle::BattleResult Angler::Fight()
{
    FightUntil([] { return false; });
    // The fight can end with the finger down, and the taps that follow need it lifted.
    if (finger) Touch({});
    return Battle::Instance()->battleResult;
}

bool Angler::FightUntil(const std::function<bool()>& condition)
{
    for (; Fighting(); ++frame) {
        if (condition()) return true;
        // The frame count belongs to the Angler, so this limit covers all its FightUntil calls
        // together.
        if (frame == LONGEST_FIGHT_FRAMES) throw std::runtime_error("the fight does not end");
        reachedFever |= BattleUI::Instance()->feverGauge->Fevering();
        sights.push_back(Look());
        Touch(Decide(sights.front()));
        sights.pop_front();
    }
    return false;
}

Angler::Sight Angler::Look() const
{
    const BattleUI& hud = *BattleUI::Instance();
    const int arrowSide = strikeArrow->LocalScale().x > 0 ? 1 : -1;
    return {.knob = knob->ActiveInHierarchy(),
            .jump = jumpArrow->ActiveInHierarchy(),
            .strike = strikeArrow->ActiveInHierarchy() ? arrowSide : 0,
            .lead = hud.tensionGauge->GaugeEdgeFromCenter() - hud.spotGenerator->SpotX()};
}

std::optional<Vec2> Angler::Decide(const Sight& seen)
{
    // A press that misses the knob is no press, so the finger waits until that is back.
    if (!seen.knob || (!finger && !knob->ActiveInHierarchy())) return {};
    switch (style) {
    case Style::SKILLED: return PlayWell(seen);
    case Style::HOLDING: return reelCenter;
    // The finger is down for one frame and gone in the next, which makes a tap.
    case Style::SLACK: return frame % SLACK_TAP_FRAMES == 0 ? std::optional(reelCenter) : std::nullopt;
    case Style::IDLE: break;
    }
    return {};
}

std::optional<Vec2> Angler::PlayWell(const Sight& seen)
{
    // A new touch starts at the centre, where the knob is, and only later frames slide it
    // sideways, at most FINGER_SPEED each.
    const auto slideTo = [&](float x) {
        return finger ? Vec2(MoveTowards(finger->x, reelCenter.x + x, FINGER_SPEED), reelCenter.y) : reelCenter;
    };

    swipeFrame = seen.jump ? swipeFrame + 1 : 0;
    // From a lifted finger, frame 1 presses and frames 2 to 8 move 16 each, 112 in all; frame 9
    // lets go to finish the swipe. If the arrow is still seen after that, normal play goes on, and
    // the count restarts only once it is gone.
    if (seen.jump && swipeFrame < SWIPE_FRAMES) return finger ? *finger + Vec2(0, FINGER_SPEED) : reelCenter;
    if (swipeFrame == SWIPE_FRAMES) return {};
    if (seen.strike != 0) return slideTo(float(seen.strike) * ReelController::STRIKE_RANGE);
    // The limit depends on the finger, which prevents flickering at one value: a lead of -30
    // starts a press, 10 keeps it, and 25 ends it. With the finger up, a lead of 10 starts
    // nothing.
    if (seen.lead < (finger ? TOLERANCE : -TOLERANCE)) return slideTo(0);
    return {};
}

void Angler::Touch(std::optional<Vec2> place)
{
    const auto before = std::exchange(finger, place);
    // Two empty places are equal as well, so a finger that stays off or stays put just lets time
    // pass.
    if (place == before)
        Driver::Frames();
    else if (!place)
        Driver::Release();
    else
        before ? Driver::MoveTo(*place) : Driver::Press(*place);
}

void CastAndWaitForBite(uint16_t fishID)
{
    Driver::Tap("MainUI/cast");
    if (Battle::battleState != Battle::CASTING) throw std::runtime_error("the cast did not start");
    // The species is set while the cast is under way, before the bite is waited for; 0 leaves the
    // choice to the game.
    if (fishID != 0) ForceFish(fishID);
    Driver::WaitFor("reel/knob");
}

void HookAFish(uint16_t fishID)
{
    CastAndWaitForBite(fishID);
    Driver::TapAt(Driver::Reach("reel/knob"));
    Driver::WaitUntil(Fighting, "the fight to begin");
}

void WaitForResult()
{
    const auto open = [] { return BattleUI::Instance()->pveResult->ActiveSelf(); };
    // An advert can come before the result, so either one ends the wait. If the result is not open
    // yet, the advert is watched first.
    Driver::WaitUntil([&] { return open() || AdsManager::Instance().CheckShowAd(); }, "the catch result");
    if (!open()) WatchAdvert();
    Driver::Reach("CatchResult/keep");
    Driver::Wait(0.5f);
}

void AcceptLoss()
{
    Driver::WaitFor("FailPopup/ok");
    Driver::Wait(1);
    Driver::Tap("FailPopup/ok");
}

// Each try casts again and uses a new Angler, so no old sights or frame counts carry over. There
// is no limit on the number of tries, and the result is left open for the caller to sell or keep
// the fish.
CaughtFish LandAFish(uint16_t fishID)
{
    while (HookAFish(fishID), Angler().Fight() != Battle::BattleResult::SUCCESS) AcceptLoss();
    WaitForResult();
    return Battle::Instance()->fishData->attribute->Caught();
}

} // namespace tw
