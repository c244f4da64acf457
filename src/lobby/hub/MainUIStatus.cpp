// The part of MainUI that keeps its banners and red dots in step with the models.
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/motion/Animator.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/TimerManager.h"
#include "gear/bait/QuickBaitInfo.h"
#include "lobby/events/FishingFestaInfo.h"
#include "lobby/hub/MainUI.h"
#include "lobby/hub/SingleMenu.h"
#include "lobby/profile/UserInfoUI.h"
#include "player/ads/AdsManager.h"
#include "player/event/GameEventManager.h"
#include "player/fishery/FisheryStar.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "rival/champ/ChampInfo.h"
#include "rival/match/RivalInfo.h"
#include "store/free/AdFreeItemInfo.h"
#include "store/offers/BannerPackInfo.h"
#include "store/pass/PassInfo.h"

namespace tw {

namespace {

// Both CheckFishMission and CheckBaitUpgrade start from this list, so their dots speak for the
// current fishery alone and must be worked out again when the player moves to another.
SharedList<EncInvenBaitEx> BaitsHere()
{
    return Inventory::Instance().GetBaitOnFishery(StageManager::Instance().CurrentFisheryID());
}

} // namespace

void MainUI::InitStore()
{
    // Both banners are hidden first, so that one whose product has left the list does not stay on
    // screen from an earlier call.
    starterPackInfo->SetActive(false);
    legendPackInfo->SetActive(false);
    // Each product goes to one of the two banners: the starter pack to its own, any other kind to
    // the legend one. If two products share a banner, the later in the list is set last.
    for (const auto& product : Store::Instance().BannerPackStore())
        (product->IsStarterPack() ? starterPackInfo : legendPackInfo)->Set(product);
}

void MainUI::UpdateOffers(GameMode mode)
{
    UpdateAdFreeItem(AdType::FREE_BAIT);
    UpdateAdFreeItem(AdType::FREE_GACHA);
    // A rival battle hides both banners outright; in the other modes each banner refreshes itself.
    for (const auto& banner : {starterPackInfo, legendPackInfo})
        mode == GameMode::RIVAL ? banner->SetActive(false) : banner->Refresh();
}

void MainUI::UpdateAdFreeItem(AdType type)
{
    // A type other than these two changes nothing.
    if (type == AdType::FREE_BAIT) freeCardpackInfo->Set(type);
    if (type == AdType::FREE_GACHA) freeGachaInfo->Set(type);
}

void MainUI::UpdateSeasonPassAlarm()
{
    passInfo->CheckAlarm();
}

void MainUI::InitMyChampRanking()
{
    champInfo->Init();
}

void MainUI::UpdateChampStatus(Action onEnd)
{
    champInfo->ResyncChampStatus(std::move(onEnd));
}

void MainUI::UpdateRivalStatus()
{
    rivalInfo->ResyncStatus();
}

void MainUI::UpdateFisherySelect()
{
    fisherySelectUI->UpdateFishery();
}

void MainUI::SetMyRanking(int rank)
{
    userInfoUI->SetMyRanking(rank);
}

void MainUI::InitGameEvent()
{
    UpdateAttendanceEvent();
    UpdateFishingFestaEvent();
}

void MainUI::UpdateFishingFestaEvent()
{
    fishingFestaInfo->UpdateStatus();
}

void MainUI::UpdateAttendanceEvent()
{
    const auto event = GameEventManager::Instance().MyAttendanceEvent();
    // No event at all counts as OVER, so a missing event and a finished one both hide the entry.
    // DONE shows the entry with its dot and its reward mark; a status that is neither shows the
    // entry alone.
    const GameEventStatus status = event ? event->EventStatus() : GameEventStatus::OVER;
    attendanceEventGO->SetActive(status != GameEventStatus::OVER);
    attendanceEventDot->SetActive(status == GameEventStatus::DONE);
    attendanceRewardableGO->SetActive(status == GameEventStatus::DONE);
}

void MainUI::UpdateRecyclingGame()
{
    const GameEventManager& events = GameEventManager::Instance();
    const bool slotOpen = events.CheckRecyclingGameSlot();
    SetRecyclingGameDot(slotOpen);
    TimerManager* const timers = TimerManager::Instance();
    // A timer is needed only while the slot is closed and its time still lies ahead. With a near
    // time of 0 the dot stays off and no timer is set.
    if (slotOpen || events.RecyclingGameNearTime() <= 0 || !timers) return;

    // The timer may outlast this lobby, and then serves the next one.
    timers->SetTimer(TimerIDs::RECYCLING_GAME, events.RecyclingGameNearTime(), [] {
        // The lobby is looked up when the timer fires, because nothing is captured, and the slot
        // is checked again instead of being taken as open.
        if (MainUI* lobby = Instance())
            lobby->SetRecyclingGameDot(GameEventManager::Instance().CheckRecyclingGameSlot());
    });
}

void MainUI::SetSingleMenuButtonDot(Node& dot, bool on)
{
    // The dot is switched before UpdateDot runs, because UpdateDot reads the active state of the
    // row's dots. The other way round, the folded menu's dot would lag one change behind.
    dot.SetActive(on);
    singleMenu->UpdateDot();
}

void MainUI::CheckFishMission()
{
    // One bait with a finished mission is enough to light the dot. Fishery baits are left out,
    // whatever their mission state.
    SetFishMissionDot(std::ranges::any_of(BaitsHere(), [](const auto& bait) {
        return !bait->IsFisheryBait() && bait->MissionState() == FishMissionState::DONE;
    }));
}

void MainUI::CheckFishyStar()
{
    SetFisheryStarDot(FisheryStar::Instance().CheckRewardable());
}

void MainUI::CheckBaitUpgrade()
{
    quickBaitInfo->SetReddot(std::ranges::any_of(BaitsHere(), &EncInvenBaitEx::CheckUpgradable));
}

void MainUI::CheckStoreDot()
{
    // An advert waits while a product paid for by watching one has purchases left: 2 bought of a
    // limit of 3 lights the dot, 3 of 3 does not. The store's animation runs on the same
    // condition, so the two agree.
    const bool advertWaits = std::ranges::any_of(Store::Instance().MainStoreList(), [](const auto& product) {
        return product->CostSortID == SortID::AD && product->buyCnt < product->buyLimit;
    });
    storeDot->SetActive(advertWaits);
    storeAni->SetEnabled(advertWaits);
}

} // namespace tw
