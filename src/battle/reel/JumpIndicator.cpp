/*
 * Opens a swipe window during the fish's jump, judges the swipes made in it, and settles the
 * fish's state when the jump ends. SetJumpSwipe must come first for each jump, because OnJumpEnd
 * reads the success flag that it clears. ReelController passes in the swipe when the press is
 * released.
 */
#include "battle/reel/JumpIndicator.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/FishData.h"
#include "battle/reel/Gesture.h"
#include "battle/reel/ReelController.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AniController.h"

namespace tw {

namespace {
constexpr int PRAISE_COUNT = 3;
}

TW_BEHAVIOUR(JumpIndicator, CachedBehaviour)
{
    TW_FIELDS(jumpDragAmount, arrowAni, resultAni, showPerfectText, successClip);
}

void JumpIndicator::SetJumpSwipe()
{
    StopSwipe();
    bSwipeSuccess = false;
    resultAni->SetActive(false);
    // The window opens from the arrow's callback, not here, so a swipe before that is ignored.
    arrowAni->PlayAni([this] { bSwipeTime = true; }, {}, [this] { StopSwipe(); });
}

void JumpIndicator::StopSwipe()
{
    bSwipeTime = false;
    arrowAni->SetActive(false);
}

void JumpIndicator::processJumpSwipe(float gapx, float gapy)
{
    // Mostly sideways movements are dropped; an exact diagonal still counts.
    if (!bSwipeTime || std::abs(gapx) > std::abs(gapy)) return;
    // Measured afresh, because a window can be resized.
    const int realJumpDragAmount = int(jumpDragAmount * float(Canvas::ScreenSize().x));
    // With a share of 0.1 and a screen 1000 pixels wide, a rise of 120 succeeds and one of 90
    // leaves the window open.
    if (gapy > 0 && gapy >= float(realJumpDragAmount)) Succeed();
}

void JumpIndicator::Succeed()
{
    bSwipeSuccess = true;
    // Closes the window, so one jump can't add two stuns.
    StopSwipe();
    ConfirmGesture(successClip);
    ++Battle::Instance()->fishData->stunCount;
    showPerfectText->SetKey("judge_" + std::to_string(Random::Range(0, PRAISE_COUNT)));
    resultAni->SetActive(true);
    BattleUI::Instance()->reelController->PlayReelTween(ReelController::ReelTween::SWIPE);
}

void JumpIndicator::OnJumpEnd()
{
    Time::SetScale(1);
    CameraMovement::Instance()->JumpZoomOut();
    FishData& fish = *Battle::Instance()->fishData;
    // A hit stuns any fish. After a miss, types below UNIQUE calm down, while UNIQUE and those
    // above it rage.
    if (bSwipeSuccess)
        fish.SetJumpAndStun();
    else if (fish.attribute->FishType() < FishSortType::UNIQUE)
        fish.SetJumpAndNormal();
    else
        fish.SetJumpAndRage();
}

} // namespace tw
