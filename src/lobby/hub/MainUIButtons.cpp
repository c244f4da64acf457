// The part of MainUI that answers its buttons and the Back key.
#include "battle/BattleUI.h"
#include "battle/reel/ReelController.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "fishery/recycling/RecyclingGamePopup.h"
#include "fishery/select/FisherySelectUI.h"
#include "fishery/stars/FishMissionPopup.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/MUtil.h"
#include "lobby/events/AttendancePopup.h"
#include "lobby/hub/MainUI.h"
#include "lobby/hub/MenuSelectUI.h"
#include "rival/match/RivalBattleInfo.h"
#include "store/free/FreeRewards.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace tw {

namespace {

// The ID goes out as decimal text, because OpenStackedUI takes its values as strings: fishery 12
// becomes "12".
std::string CurrentFishery()
{
    return std::to_string(StageManager::Instance().CurrentFisheryID());
}

// Logs the click before the screen opens. A screen that needs one value leaves value2 empty, and
// both strings are moved on, so they must not be read after the call.
void OpenScreen(AnalyticsEvent event, MenuID menu, std::string value1, std::string value2 = {})
{
    LogEvent(event);
    UIManager::Instance()->OpenStackedUI(menu, std::move(value1), std::move(value2));
}

void AskToQuit()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_EXITGAME);
    PopupManager::Instance()->ShowPopup("", Localization::Get("gameexit"), PopupType::YES_NO, MUtil::QuitGame);
}

} // namespace

// The battle state is asked before the game mode. In BATTLE, Back acts as the pause button; in a
// state that is neither BATTLE nor READY the press is swallowed; only in READY does the mode
// choose between leaving the rival battle and the question about quitting.
void MainUI::Back()
{
    if (Battle::battleState == Battle::BATTLE) return BattleUI::Instance()->OnClickPauseBtn();
    if (Battle::battleState != Battle::READY) return;
    if (GameManager::gameMode() == GameMode::RIVAL) return rivalBattleInfo->OnClickExitRivalBattle();
    AskToQuit();
}

void MainUI::SetExitBattleShown(bool shown)
{
    // Hiding works at any time, but a request to show is dropped while the guide is unfinished. It
    // is not remembered, so the button appears only when a later call asks again.
    exitBattleGO->SetActive(shown && !GuideManager::IsUnfinished());
}

void MainUI::OnExitBattle()
{
    if (Battle::battleState != Battle::BATTLE) return;
    // The pause is lifted first, so that the battle is not still paused when it ends as given up.
    BattleUI::Instance()->SetBattlePause(false);
    Battle::Instance()->EndBattle(Battle::BattleResult::GIVE_UP);
}

void MainUI::OnStartCasting()
{
    // Logged for each press, even when the state is not READY and no cast starts.
    LogEvent(AnalyticsEvent::FISHING_CAST);
    if (Battle::battleState == Battle::READY) BattleUI::Instance()->reelController->StartCasting();
}

void MainUI::OnClickGear()
{
    // The order of the values depends on the screen: gear takes the part to show first and the
    // fishery second, while bait and the aquarium take the fishery first.
    OpenScreen(AnalyticsEvent::CLICK_MENU_INVENGEAR, MenuID::GEAR, "ROD", CurrentFishery());
}

void MainUI::OnClickBait()
{
    OpenScreen(AnalyticsEvent::CLICK_MENU_INVENBAIT, MenuID::BAIT, CurrentFishery());
}

void MainUI::OnClickAquarium()
{
    OpenScreen(AnalyticsEvent::CLICK_MENU_AQUARIUM, MenuID::AQUARIUM, CurrentFishery());
}

void MainUI::OnClickFisheryStar()
{
    OpenScreen(AnalyticsEvent::CLICK_MENU_FISHERYSTAR, MenuID::FISHERYSTAR, CurrentFishery());
}

void MainUI::OnClickFisheryRanking()
{
    // Goes to UIManager directly, since this button logs no event and OpenScreen would require
    // one.
    UIManager::Instance()->OpenStackedUI(MenuID::FISHERYRANKING, CurrentFishery());
}

void MainUI::OnClickStore()
{
    OpenScreen(AnalyticsEvent::CLICK_MENU_STORE, MenuID::STORE, "SPECIAL");
}

void MainUI::OnClickUserInfo()
{
    OpenScreen(AnalyticsEvent::CLICK_MENU_MYINFO, MenuID::MYINFO, "DETAIL");
}

void MainUI::OnClickFishMission()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_FISHMISSION);
    FishMissionPopup::Create();
}

void MainUI::OnClickAttendance()
{
    AttendancePopup::Create();
}

void MainUI::OnClickMinigame_Recycling()
{
    RecyclingGamePopup::Create();
}

void MainUI::OnClickFisherySelect()
{
    fisherySelectUI->Show();
}

void MainUI::OnClickFreeCardpack()
{
    FreeRewards::TakeCardpack();
}

void MainUI::OnClickFreeGacha()
{
    FreeRewards::TakeGacha();
}

void MainUI::OnClickMenu()
{
    menuSelectUI->Show();
}

} // namespace tw
