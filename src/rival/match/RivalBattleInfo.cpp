/*
 * Runs the lobby's battle panel on data read from Contest at each use. SetEnable sets up the timer
 * and the two anglers once until Reset, and the fish every time. The end of the timer merely
 * raises a flag, which LateUpdate turns into the closing popup.
 */
#include "rival/match/RivalBattleInfo.h"

#include "engine/markup/Binder.h"
#include "lobby/hub/MainUI.h"
#include "player/contest/Contest.h"
#include "rival/match/RivalBattleFishInfo.h"
#include "rival/match/RivalBattleOverPopup.h"
#include "rival/match/RivalBattleRetryPopup.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/widgets/TimerUI.h"

namespace tw {

namespace {

const RivalBattleData* CurrentBattle()
{
    return Contest::Instance().RivalBattleInfo();
}

} // namespace

TW_BEHAVIOUR(RivalBattleInfo, Behaviour)
{
    TW_FIELDS(timerUI, rivalBattleFishInfo, controlGO, me, rival);
    TW_HANDLERS(OnClickExitRivalBattle, OnClickRivalRetry);
}

void RivalBattleInfo::SetEnable()
{
    SetBattleInfo();
    SetFishInfo();
}

void RivalBattleInfo::SetDisable()
{
    SetActive(false);
    Reset();
}

void RivalBattleInfo::Reset()
{
    timerUI->Stop();
    initialized = bTimeOver = bBattleOver = false;
    HideInfo();
}

void RivalBattleInfo::SetBattleInfo()
{
    const RivalBattleData* battle = CurrentBattle();
    // The null test comes first, so that a call without a battle leaves the flag clear for a later
    // one.
    if (!battle || std::exchange(initialized, true)) return;
    SetActive(true);
    timerUI->Set(battle->battleEndTime, WhileAlive([this] { bTimeOver = true; }));
    me->SetMine();
    rival->Set(*battle);
}

void RivalBattleInfo::SetFishInfo()
{
    if (CurrentBattle()) rivalBattleFishInfo->Set(*CurrentBattle());
}

void RivalBattleInfo::RefreshFishInfo()
{
    rivalBattleFishInfo->RefreshBtn();
}

void RivalBattleInfo::SetInfoShown(bool shown)
{
    controlGO->SetActive(shown);
    rivalBattleFishInfo->SetActive(shown);
}

void RivalBattleInfo::SetBattleOver()
{
    HideInfo();
    timerUI->Stop();
    // `initialized` stays set, so SetEnable does not restart the ended battle's timer before
    // Reset.
    bBattleOver = true;
}

void RivalBattleInfo::LateUpdate()
{
    // Waits while something else covers the lobby, and gives up if the battle was already left by
    // hand.
    if (!bTimeOver || bBattleOver || StackManager::Peek() != MainUI::Instance()) return;
    bTimeOver = false;
    RivalBattleOverPopup::Create(*CurrentBattle(), PopupType::OK);
}

void RivalBattleInfo::OnClickExitRivalBattle()
{
    if (CurrentBattle()) RivalBattleOverPopup::Create(*CurrentBattle(), PopupType::YES_NO);
}

void RivalBattleInfo::OnClickRivalRetry()
{
    RivalBattleRetryPopup::Create();
}

} // namespace tw
