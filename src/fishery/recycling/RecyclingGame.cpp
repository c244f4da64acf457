/*
 * Runs the box-stacking game from the opening gate to the reward popup. RunGame steps it once a
 * frame: READY waits for the first box, PLAY moves the crane through IN, MOVE, DROP and OUT for
 * each box, and OVER takes the crane away. Boxes report back through their Alive and Dropped flags
 * and the callback given to Drop. After SetGameOver, the template's handlers close the gate and
 * drop the press, OnCheckResult ends the loop, and OnGameClosed hands the result to
 * MinigameRewardPopup.
 */
#include "fishery/recycling/RecyclingGame.h"

#include "core/rules/RecyclingRules.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "fishery/recycling/BoxMaker.h"
#include "fishery/recycling/MinigameRewardPopup.h"
#include "foundation/UITools.h"
#include "foundation/UtcTime.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

constexpr double SPEED_GROWTH = 1.03;
constexpr float FOLLOW_SECONDS = 1;

/// At the end the crane rises this far, in a second.
constexpr float CRANE_RISE = 200;
constexpr float PRESS_SECONDS = 2;
constexpr float CLOSE_DELAY = 1;

/// The banner at the end of a game says what ended it: the clock, a crate lost, or the last crate in place.
constexpr std::string_view OVER_BY_TIME = "minigame1_over_time";
constexpr std::string_view OVER_BY_FALL = "minigame1_over_fell";
constexpr std::string_view OVER_BY_LAST_BOX = "minigame1_over";

bool IsStacked(const Ref<BoxMaker>& box)
{
    return box->Alive && box->Dropped;
}

float HeightOf(const Component& part)
{
    return part.GetNode().Position().y;
}

void PlaySound(AudioClip clip)
{
    SoundManager::Instance()->PlayEffect(clip);
}

} // namespace

// Parsed as a pair of floats, so "300 40" gives a speed of 300 and a ratio of 40.
void ReadValue(std::string_view text, RecyclingGame::patternInfo& pattern)
{
    const auto numbers = ParseValue<Vec2>(text);
    pattern = {numbers.x, int(numbers.y)};
}

TW_BEHAVIOUR(RecyclingGame, StackedUI)
{
    TW_FIELDS(speedPattern, limitTime, dropCount, moveWidth, limitWidth, overCheckTime, boxTemplates);
    TW_FIELDS(DropCountText, MaxDropText, boxRoot, bottomTrans, followMe, moveMapTrans, gameAnimator, moveCraneTrans);
    TW_FIELDS(infoText, recycleGateGO, recycleCombineGO, sideColliders, gameOverGO, gameOverText, warningFlagGO);
    TW_FIELDS(limitTimer, stackedBoxText, craneTweens, gateClip, pressClip, pincersClip, gateOpenClip, gateCloseClip);
    TW_HANDLERS(OnGameReady, OnGameOpend, OnClickDropBox, OnGameOver, OnCompleteGateClose, OnGameClosed);
}

// Adds up the ratios until the sum passes the roll. With ratios 50, 30 and 20, a roll of 65 passes
// over 50 and stops at 80, which is index 1. The list must not be empty.
size_t RecyclingGame::ChoosePattern(const std::vector<patternInfo>& patterns, int roll)
{
    int sum = 0;
    for (size_t i = 0; i < patterns.size(); ++i) {
        sum += patterns[i].ratio;
        if (sum > roll) return i;
    }
    return patterns.size() - 1;
}

float RecyclingGame::CraneSpeed(float patternSpeed, int droppedBoxes)
{
    // The growth compounds and the result is rounded up: a speed of 200 after two boxes is 200 *
    // 1.03 * 1.03 = 212.18, so 213.
    return std::ceil(float(patternSpeed * std::pow(SPEED_GROWTH, droppedBoxes)));
}

void RecyclingGame::OnEnable()
{
    SoundManager::Instance()->StopBg();
}

void RecyclingGame::Init(int32_t slot)
{
    // The screen can still be open from an earlier game, whose boxes, routines and scrolled map
    // have to go before the state is reset.
    if (IsOpen()) ClearGame();
    Open();
    slotIDX = slot;
    gameState = GameState::READY;
    craneState = CraneState::IN;
    droppedCount = 0;
    bPlayedPressSound = false;
    bReadyBox = false;

    MaxDropText->SetText(std::to_string(dropCount));
    DropCountText->SetText(std::to_string(droppedCount));
    limitTimer->SetTimerString(std::to_string(limitTime));
    stackedBoxText->SetText(0);
    gameOverGO->SetActive(false);
}

void RecyclingGame::ClearGame()
{
    // Comes first, since a FollowMap still running would move the map again after it is put back.
    StopAllRoutines();
    limitTimer->StopTimer();
    for (const auto& box : std::exchange(boxList, {})) UITools::Destroy(&box->GetNode());
    for (const auto& side : sideColliders) side->SetEnabled(false);
    recycleGateGO->SetActive(false);
    recycleCombineGO->SetActive(false);
    moveMapTrans->SetAnchoredPosition(startMapPos);
    gameAnimator->Rebind();
}

void RecyclingGame::OnGameReady()
{
    // Taken before any scrolling: SetGameOver and ClearGame both bring the map back to this
    // position.
    startMapPos = moveMapTrans->AnchoredPosition();
    gameAnimator->SetTrigger("GameOpen");
    PlaySound(gateOpenClip);
    // The loop idles in READY until OnGameOpend has set the first box, so the clock doesn't run
    // during the opening animation.
    StartRoutine(RunGame());
}

void RecyclingGame::OnGameOpend()
{
    if (gameAnimator->CurrentState() == "GameOpen") SetBox(BoxDir::LEFT);
}

void RecyclingGame::SetBox(BoxDir dir)
{
    // The direction names the side it comes from: LEFT starts at -limitWidth and moves right.
    moveDir = dir == BoxDir::LEFT ? 1 : -1;
    const size_t pattern = ChoosePattern(speedPattern, Random::Range(0, 100));
    moveSpeed = CraneSpeed(speedPattern.at(pattern).speed, droppedCount);
    infoText->SetText(Format("Step : {0}\r\nPattern : {1}\r\nSpeed : {2}", droppedCount + 1, pattern, moveSpeed));

    BoxMaker& box = UITools::AddObject(*boxRoot, *boxTemplates[Random::Range(0, int(boxTemplates.size()))]);
    moveCraneTrans->SetAnchoredPosition({-limitWidth * float(moveDir), 0});
    box.Init();
    // The newest box is the last in the list, and the rest of the game relies on back() being the
    // crane's current one.
    boxList.push_back(&box);
    bReadyBox = true;
}

Routine RecyclingGame::RunGame()
{
    while (gameState != GameState::RESULT) {
        if (gameState == GameState::READY && bReadyBox)
            StartPlay();
        else if (gameState == GameState::PLAY)
            UpdatePlay();
        else if (gameState == GameState::OVER)
            UpdateOver();
        co_await NextFrame();
    }
}

void RecyclingGame::StartPlay()
{
    craneState = CraneState::IN;
    gameState = GameState::PLAY;
    limitTimer->StartTimer(UtcTime::NowMillis() + limitTime * MILLIS_PER_SECOND,
                           WhileAlive([this] { SetGameOver(OVER_BY_TIME); }), Timer_Display_Type::SEC);
}

// Say moveWidth is 300 and limitWidth 600. The crane enters from 600 out, and at 300 its box
// becomes Alive and may be dropped. It then swings between the ends until the drop, after which it
// keeps going without turning. Once the box has landed it is OUT, and at 600 the next box or the
// end of the game follows.
void RecyclingGame::UpdatePlay()
{
    Vec2 at = moveCraneTrans->AnchoredPosition();
    at.x += Time::DeltaTime() * moveSpeed * float(moveDir);
    if (craneState == CraneState::MOVE) at.x = TurnAtEnds(at.x);
    moveCraneTrans->SetAnchoredPosition(at);

    if (craneState == CraneState::IN && std::abs(at.x) <= moveWidth) {
        craneState = CraneState::MOVE;
        boxList.back()->Alive = true;
    } else if (craneState == CraneState::DROP && boxList.back()->Dropped) {
        FollowTopBox();
        craneState = CraneState::OUT;
    } else if (craneState == CraneState::OUT && std::abs(at.x) >= limitWidth) {
        droppedCount < dropCount ? BringNextBox() : SetGameOver(OVER_BY_LAST_BOX);
    }
    stackedBoxText->SetText(CountStacked());
}

float RecyclingGame::TurnAtEnds(float x)
{
    // Multiplying by the direction lets one test serve both ends. With a moveWidth of 300, moving
    // right to 310 turns the crane and puts it back at 300; there the new direction gives -300, so
    // it doesn't turn again at once.
    if (x * float(moveDir) <= moveWidth) return x;
    moveDir = -moveDir;
    return std::clamp(x, -moveWidth, moveWidth);
}

void RecyclingGame::FollowTopBox()
{
    float top = HeightOf(*boxList.front());
    for (const auto& box : boxList)
        if (IsStacked(box)) top = std::max(top, HeightOf(*box));
    // The map moves down by the excess: with followMe at 500 and the top at 560, the offset is
    // -60. A lower stack leaves the map alone.
    if (top > HeightOf(*followMe)) StartRoutine(FollowMap(HeightOf(*followMe) - top, FOLLOW_SECONDS));
}

void RecyclingGame::BringNextBox()
{
    // The crane comes back from the side it left by: gone to the left, it enters from the left.
    SetBox(moveDir == -1 ? BoxDir::LEFT : BoxDir::RIGHT);
    craneState = CraneState::IN;
}

void RecyclingGame::UpdateOver()
{
    Vec2 at = moveCraneTrans->AnchoredPosition();
    // The two movements stop separately, each once it has reached its limit.
    if (std::abs(at.x) < limitWidth) at.x += Time::DeltaTime() * moveSpeed * float(moveDir);
    if (std::abs(at.y) < CRANE_RISE) at.y += Time::DeltaTime() * CRANE_RISE;
    moveCraneTrans->SetAnchoredPosition(at);
}

int RecyclingGame::CountStacked() const
{
    return int(std::ranges::count_if(boxList, IsStacked));
}

void RecyclingGame::OnClickDropBox()
{
    // A second tap finds the crane in DROP and does nothing, so a box is dropped and counted once.
    if (!CanDrop()) return;
    BoxMaker& box = *boxList.back();
    box.GetNode().SetParent(bottomTrans.Get(), true);
    DropCountText->SetText(std::to_string(++droppedCount));
    box.Drop(WhileAlive([this] { SetGameOver(OVER_BY_FALL); }));

    craneState = CraneState::DROP;
    for (const auto& tween : craneTweens) tween->Restart();
    PlaySound(pincersClip);
}

// The first argument is a distance from the present position, not a target. The time must be above
// zero, as it divides.
Routine RecyclingGame::FollowMap(float to, float time)
{
    const Vec2 from = moveMapTrans->AnchoredPosition();
    for (float remaining = time;; remaining -= Time::DeltaTime()) {
        moveMapTrans->SetAnchoredPosition(from + Vec2(0, to * Eased(Ease::OUT_SINE, 1 - remaining / time)));
        if (remaining <= 0) co_return;
        co_await NextFrame();
    }
}

void RecyclingGame::SetGameOver(std::string_view cause)
{
    // The clock, a lost box and the last box can all call this; the first one sets the banner, and
    // later calls find the state changed.
    if (gameState != GameState::PLAY) return;
    gameState = GameState::OVER;
    // The crane leaves by the nearer side: at -50 it goes left.
    moveDir = moveCraneTrans->AnchoredPosition().x < 0 ? -1 : 1;
    limitTimer->StopTimer();
    StartRoutine(FollowMap(startMapPos.y - moveMapTrans->AnchoredPosition().y, overCheckTime));
    for (const auto& side : sideColliders) side->SetEnabled(true);
    gameOverText->SetKey(cause);
    gameOverGO->SetActive(true);
}

void RecyclingGame::OnGameOver()
{
    recycleGateGO->SetActive(true);
    PlaySound(gateClip);
    gameOverGO->SetActive(false);
    warningFlagGO->SetActive(false);
    // The final count is taken before the press comes down, and the reward is worked out from it.
    // UpdatePlay no longer refreshes the text by now.
    stackedCount = CountStacked();
    stackedBoxText->SetText(stackedCount);
}

void RecyclingGame::OnCompleteGateClose()
{
    recycleCombineGO->SetActive(true);
    recycleCombineGO->Drop(WhileAlive([this] { OnCheckResult(); }));
    // A time limit in case the press doesn't meet the stand. Whichever call comes first moves the
    // state on, and the other is ignored by OnCheckResult.
    After(PRESS_SECONDS, [this] { OnCheckResult(); });
}

void RecyclingGame::PlayPressSound()
{
    if (!std::exchange(bPlayedPressSound, true)) PlaySound(pressClip);
}

void RecyclingGame::OnCheckResult()
{
    if (gameState != GameState::OVER) return;
    // This also lets RunGame leave its loop.
    gameState = GameState::RESULT;
    After(CLOSE_DELAY, [this] { OnGameClose(); });
}

void RecyclingGame::OnGameClose()
{
    gameAnimator->SetTrigger("GameClose");
    PlaySound(gateCloseClip);
}

void RecyclingGame::OnGameClosed()
{
    if (gameAnimator->CurrentState() != "GameClose") return;
    // The popup's Back closes this screen too, through the action passed here.
    MinigameRewardPopup::Create({slotIDX, stackedCount, Rules::RECYCLING_BASE_GOLD, Rules::RecyclingGold(stackedCount)},
                                WhileAlive([this] { Back(); }));
}

} // namespace tw
