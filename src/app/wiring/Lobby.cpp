/*
 * Registers the profile menu, offers the UI its help and its guide locks, and passes what the
 * models report on to the lobby. Most of those connections go through ToLobby, which drops a
 * report while no lobby exists; a new level goes from the user data straight to the quests.
 */
#include "app/wiring/Wiring.h"
#include "lobby/help/UIManualPopup.h"
#include "lobby/hub/MainUI.h"
#include "lobby/profile/MyinfoUI.h"
#include "player/ads/AdsManager.h"
#include "player/event/GameEventManager.h"
#include "player/pass/SeasonPass.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"
#include "ui/Menus.h"
#include "ui/UIHooks.h"

namespace tw {

namespace {

/// The models outlive the lobby, so what they report reaches it only while there is one.
template <class Method, class... Bound>
auto ToLobby(Method method, Bound... bound)
{
    // Bound values come before the signal's own: for a free card pack, UpdateAdFreeItem gets
    // AdType::FREE_BAIT first. The lobby is looked up at each report, so no pointer to a closed
    // one is kept.
    return [=](auto... values) {
        if (MainUI* lobby = MainUI::Instance()) std::invoke(method, *lobby, bound..., values...);
    };
}

void OnEventEnded(MainUI& lobby, GameEventID id)
{
    // Any event other than attendance is taken for the fishing festa.
    id == GameEventID::ATTENDANCE ? lobby.UpdateAttendanceEvent() : lobby.UpdateFishingFestaEvent();
}

} // namespace

void WireLobby()
{
    Menus::Register<MyinfoUI, MyinfoUI::Tabs>(MenuID::MYINFO, "MyinfoUI_Canvas", &MyinfoUI::Init, &MyinfoUI::InitTab);
    UIHooks::Current().openHelp.Connect(UIManualPopup::Create);
    UIHooks::Current().backKeyLocks.push_back(GuideManager::IsPlaying);
    UIHooks::Current().leavingForTitle.Connect([] {
        if (GuideManager* guide = GuideManager::Instance()) guide->StopGuide();
    });

    Quest::Instance().OnDailyQuestAlarm.Connect(ToLobby(&MainUI::SetDailyQuestDot));
    UserData::Instance().OnLevel.Connect([](int32_t level) { Quest::Instance().GiveDailyQuestsOfLevel(level); });
    GameEventManager::Instance().OnEventEnded.Connect(ToLobby(OnEventEnded));
    SeasonPass::Instance().OnQuestsCounted.Connect(ToLobby(&MainUI::UpdateSeasonPassAlarm));
    UserData::Instance().OnFreeCardpackReset.Connect(ToLobby(&MainUI::UpdateAdFreeItem, AdType::FREE_BAIT));
    UserData::Instance().OnFreeGachaReset.Connect(ToLobby(&MainUI::UpdateAdFreeItem, AdType::FREE_GACHA));
}

} // namespace tw
