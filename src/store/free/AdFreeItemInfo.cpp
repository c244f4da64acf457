/*
 * Shows on a lobby button whether its advert reward can be taken, and refreshes itself. Set
 * chooses between the title and a countdown, and the countdown calls Set again when it runs out.
 * While the title shows, Update polls the advert and keeps the loading sign up until it has
 * loaded.
 */
#include "store/free/AdFreeItemInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "lobby/hub/MainUI.h"
#include "player/ads/AdsManager.h"
#include "store/free/FreeRewards.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

TW_BEHAVIOUR(AdFreeItemInfo, Behaviour)
{
    TW_FIELDS(titleGO, timerGO, timer, loadingGO);
}

void AdFreeItemInfo::Set(AdType type)
{
    _adType = type;
    SetVisible(GameManager::gameMode() == GameMode::PVE && FreeRewards::AnyLeftToday(type));
    if (!ActiveSelf()) return;

    const bool ready = FreeRewards::IsReady(type);
    // The lobby may not exist yet, in which case its dot is left alone.
    if (MainUI* lobby = MainUI::Instance())
        type == AdType::FREE_BAIT ? lobby->SetFreeCardpackDot(ready) : lobby->SetFreeGachaDot(ready);
    titleGO->SetActive(ready);
    timerGO->SetActive(!ready);
    _checkLoading = ready;
    if (ready) return;

    // Update no longer runs its check during a countdown, so a sign left over from before must be
    // hidden here.
    loadingGO->SetActive(false);
    timer->StartTimer(FreeRewards::ReadyTime(type), [this] { Set(_adType); }, Timer_Display_Type::HOUR_MIN_SEC);
}

void AdFreeItemInfo::Update()
{
    if (!_checkLoading) return;
    // The poll ends itself: the frame that finds the advert loaded hides the sign, and later
    // frames return early until Set starts it again.
    _checkLoading = !AdsManager::Instance().CheckAdLoaded(_adType);
    loadingGO->SetActive(_checkLoading);
}

} // namespace tw
