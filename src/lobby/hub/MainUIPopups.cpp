// The part of MainUI that raises the waiting popups, one at a time.
#include "battle/Battle.h"
#include "data/GameManager.h"
#include "engine/ui/Input.h"
#include "fishery/select/FisheryOpenPopup.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/PrefKey.h"
#include "gear/packs/CardpackOpenPopup.h"
#include "lobby/events/AttendancePopup.h"
#include "lobby/events/LevelUpPopup.h"
#include "lobby/hub/MainUI.h"
#include "lobby/hub/MenuSelectUI.h"
#include "lobby/quest/MainQuestPopup.h"
#include "player/event/GameEventManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "rival/champ/ChampInfo.h"
#include "signin/notice/ServerNoticePopup.h"
#include "store/offers/BannerPackInfo.h"
#include "store/offers/BannerPopups.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

/// Kept in the preferences, so that the announcement survives a restart.
void NoteNewlyOpenedFishery()
{
    const uint16_t fisheryID = GameManager::ServerGD().GetOpenFisheryID(UserData::Instance().Level());
    if (Quest::Instance().GetFisheryLockStatus(fisheryID) == FisheryStatus::LOCKED)
        Prefs::SetInt(PrefKey::OpenNewFisheryID, fisheryID);
}

} // namespace

void MainUI::CheckAutoPopup()
{
    if (GameManager::gameMode() == GameMode::RIVAL || currentPopup != PopupFlag::NONE) return;
    autoPopupWaiting = IsTakenUp();
    if (autoPopupWaiting) return;
    currentPopup = ChoosePopup();
    if (StackManager::Peek() == this) Guarded([this] { CreatePopup(currentPopup); });
    currentPopup = PopupFlag::NONE;
}

// A popup that came up under a finger would take the tap that was meant for the control beneath, and one that came up
// over an open panel would hide what the player has just asked for; the waiting one comes once the lobby is free.
bool MainUI::IsTakenUp() const
{
    return Input::PointerHeld() || menuSelectUI->ActiveSelf() || fisherySelectUI->ActiveSelf() ||
           Battle::battleState != Battle::READY;
}

// Not while a fade leads to another screen, nor during the tutorial, which asks for the popups itself when it ends.
void MainUI::RaiseWaitingPopup()
{
    if (!autoPopupWaiting || !IsTop() || IsTakenUp()) return;
    if (UIManager::Instance()->IsFading() || GuideManager::IsPlaying()) return;
    CheckAutoPopup();
}

MainUI::PopupFlag MainUI::ChoosePopup()
{
    if (Inventory::Instance().CheckCardpack()) return PopupFlag::CARDPACK_OPEN;
    if (!GameManager::ServerNoticeList().empty()) return PopupFlag::SERVER_NOTICE;
    if (Store::Instance().CheckStarterPackStoreShow()) return PopupFlag::STARTER_PACK;
    if (Store::CheckSpecialPackShow()) return PopupFlag::SPECIAL_PACK;
    if (UserData::Instance().CheckLeveupShow()) {
        NoteNewlyOpenedFishery();
        return PopupFlag::LEVEL_UP;
    }
    if (Prefs::HasKey(PrefKey::OpenNewFisheryID)) return PopupFlag::FISHERY_OPEN;
    if (champInfo->CheckChampShow()) return PopupFlag::MY_CHAMP;
    if (Quest::Instance().CheckQuestShow()) {
        const auto quest = Quest::Instance().CurrentMainQuest();
        quest->SetShowState(quest->State());
        return PopupFlag::MAIN_QUEST;
    }
    if (GameEventManager::Instance().CheckAttendanceEventShow()) return PopupFlag::ATTENDANCE;
    return PopupFlag::NONE;
}

void MainUI::CreatePopup(PopupFlag flag)
{
    switch (flag) {
    case PopupFlag::CARDPACK_OPEN: return CardpackOpenPopup::Create(Inventory::Instance().OpenCardpack());

    case PopupFlag::SERVER_NOTICE: return ServerNoticePopup::Create(GameManager::ServerNoticeList().front());

    case PopupFlag::STARTER_PACK:
        Store::Instance().SetStarterPackStoreShow(false);
        if (starterPackInfo->Initialized()) starterPackInfo->OnClickBanner();
        return;
    case PopupFlag::SPECIAL_PACK: return OfferSpecialPack();
    case PopupFlag::LEVEL_UP:
        LevelUpPopup::Create();
        UIManager::Instance()->SetTouchBlock(false);
        UserData::Instance().SetLevelupReward(0);
        return;
    case PopupFlag::FISHERY_OPEN:
        return Quest::Instance().SyncMyQuestMain(WhileAlive([this](const Reply&) { OnSyncMyQuestMain(); }));
    case PopupFlag::MAIN_QUEST: return MainQuestPopup::Create();

    case PopupFlag::MY_CHAMP: return champInfo->ShowChamp();

    case PopupFlag::ATTENDANCE: return AttendancePopup::Create();

    case PopupFlag::NONE:
    case PopupFlag::ALL: return;
    }
}

void MainUI::OfferSpecialPack()
{
    Store::SetSpecialPackShow(false);
    if (legendPackInfo->Initialized()) return legendPackInfo->OnClickBanner();
    if (const auto product = Store::Instance().SpecialPackStore()) BannerPackPopup::Create(product);
}

void MainUI::OnSyncMyQuestMain()
{
    // The lobby's entry checks twice, so a second reply may find the fishery announced.
    if (!Prefs::HasKey(PrefKey::OpenNewFisheryID)) return;
    FisheryOpenPopup::Create(uint16_t(Prefs::GetInt(PrefKey::OpenNewFisheryID)));
    UpdateFisherySelect();
    Prefs::DeleteKey(PrefKey::OpenNewFisheryID);
}

} // namespace tw
