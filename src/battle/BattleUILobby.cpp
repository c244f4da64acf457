// The part of BattleUI that leads into the lobby: the syncs, the change of day and the entry itself.
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "player/store/Store.h"
#include "signin/account/LoginManager.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

bool StarterPackDue()
{
    constexpr int FIGHTS_BEFORE_THE_OFFER = 3;
    // The count has to be exactly 3. A player who enters the lobby with 4 or more gets no offer.
    return StageManager::Instance().CurrentFisheryID() == StageManager::FIRST_FISHERY_ID &&
           FishData::FishingCount == FIGHTS_BEFORE_THE_OFFER;
}

} // namespace

void BattleUI::Start()
{
    const bool fromTitle = UIManager::Instance()->LastSceneState() == UIManager::SceneState::ENTRY_TO_BATTLE;
    // NONE makes every sync go out. The kept set is 1 + 64 + 128 + 256 = 449, which leaves the
    // fishery rewards, aquarium, store, champion ranking and starter pack to fetch.
    CheckServerData(fromTitle ? SyncFlag::NONE : LobbySync::KEPT_ACROSS_FISHERIES);
    SyncServerData();
}

// Has to run before SyncServerData, because Sync skips whatever syncFlag already holds.
void BattleUI::CheckServerData(SyncFlag sf)
{
    syncFlag = sf;
    UIManager::Instance()->OpenLoad();
    StartRoutine(WaitServerData());
}

void BattleUI::SyncServerData()
{
    using enum SyncFlag;
    for (const SyncFlag flag : {QUEST, GAME_EVENT, SEASON_PASS, MINI_GAME, FISHERY_STAR, MY_CHAMP, AQUARIUM, STORE})
        Sync(flag);
    StartRoutine(SyncStarterPack());
}

void BattleUI::Sync(SyncFlag flag)
{
    // The bit is set by the answer, not by the sending, so a second call before the answer sends
    // the request again.
    if (!Includes(syncFlag, flag)) LobbySync::Send(flag, WhileAlive([this, flag] { syncFlag = syncFlag | flag; }));
}

// The starter pack request carries the fishery ID held by Quest, so it waits until the quests have
// been answered.
Routine BattleUI::SyncStarterPack()
{
    while (!Includes(syncFlag, SyncFlag::QUEST)) co_await NextFrame();
    Sync(SyncFlag::STARTER_PACK);
}

Routine BattleUI::WaitServerData()
{
    co_await EndOfFrame();
    while (!Includes(syncFlag, LobbySync::COMPLETE)) co_await NextFrame();
    UIManager::Instance()->EndLoad();
    mainUI->Init();
    OnEnterLobby();
}

void BattleUI::EnterLobby()
{
    // Before the reset time the day's data still holds and the lobby opens without a request.
    if (UtcTime::NowMillis() < GameManager::DayInitTime()) return OnEnterLobby();
    LoginManager::Instance()->SendGameLogin(WhileAlive([this](const Reply& reply) { OnLogin(reply); }));
}

void BattleUI::OnLogin(const Reply& reply)
{
    if (!reply.Ok()) return UIManager::Instance()->GoTitle();
    UtcTime::SetServerTime(reply.json.Get<int64_t>("serverTime"));
    // Without the new reset time the next EnterLobby would log in again. The lobby itself opens
    // from WaitServerData, once the missing syncs are answered.
    GameManager::SetDayInitTime(reply.json.Get<int64_t>("dayInitTime"));
    CheckServerData(LobbySync::KEPT_ACROSS_DAYS);
    SyncServerData();
}

void BattleUI::OnEnterLobby()
{
    // Takes back the sideways shift that the camera's sway and shake give this node.
    GetNode().SetLocalPosition({});
    battleGaugeGO->SetActive(false);
    feverGauge->SetDisplay(false);
    fishStateIndicator->SetEnabled(false);

    if (StarterPackDue()) return OfferStarterPack();
    if (!GuideManager::Instance()->StartGuide()) mainUI->CheckAutoPopup();
    mainUI->SetVisible(true);
}

void BattleUI::OfferStarterPack()
{
    const auto onOffer = [this] {
        Store::SetSpecialPackShow(true);
        mainUI->InitStore();
        mainUI->CheckAutoPopup();
        mainUI->SetVisible(true);
    };
    // Sent directly, because the lobby opened only after this bit was set and Sync would therefore
    // skip the request.
    LobbySync::Send(SyncFlag::STARTER_PACK, WhileAlive(onOffer));
}

} // namespace tw
