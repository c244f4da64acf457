/*
 * Runs one strike request at a time against a bolting fish. SetSwipe opens it with an arrow,
 * ProcessFleeSwipe accepts the first success and breaks the fish's bolt, and the request stays
 * open until StopSwipe, so it can't be struck twice.
 */
#include "battle/reel/FleeIndicator.h"

#include "battle/Battle.h"
#include "battle/fish/FishData.h"
#include "battle/reel/Gesture.h"
#include "engine/markup/Binder.h"
#include "ui/widgets/Reshow.h"

namespace tw {

namespace {
constexpr float ARROW_SCALE = 1.4f;
}

TW_BEHAVIOUR(FleeIndicator, CachedBehaviour)
{
    TW_FIELDS(arrowAniGO, arrowTextGO, strikeTextGO, boltClip, successClip);
}

bool FleeIndicator::SetSwipe(int dir)
{
    // While a request is open even 0 is refused here; only StopSwipe or InitSwipe closes it.
    if (bSwipeTime) return false;
    if (dir == 0) StopSwipe();
    if (std::abs(dir) != 1) return true;
    // Mirrored against the flight: a dir of 1 gives an x scale of -1.4.
    arrowAniGO->SetLocalScale({float(-dir) * ARROW_SCALE, ARROW_SCALE, 1});
    ShowArrow(true);
    SoundManager::Instance()->PlayEffect(boltClip);
    bSwipeTime = true;
    return true;
}

void FleeIndicator::StopSwipe()
{
    ShowArrow(false);
    bSwipeTime = bSwipeProcess = false;
}

void FleeIndicator::InitSwipe()
{
    StopSwipe();
    strikeTextGO->SetActive(false);
}

void FleeIndicator::ProcessFleeSwipe(bool bSuccess)
{
    if (!bSwipeTime || bSwipeProcess || !bSuccess) return;
    ConfirmGesture(successClip);
    Reshow(*strikeTextGO);
    Battle::Instance()->strikeSplash->SetActive(true);
    ShowArrow(false);
    bSwipeProcess = true;
    Battle::Instance()->fishData->BreakCrazy();
}

void FleeIndicator::ShowArrow(bool shown)
{
    arrowAniGO->SetActive(shown);
    arrowTextGO->SetActive(shown);
}

} // namespace tw
