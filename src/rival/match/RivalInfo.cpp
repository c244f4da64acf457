/*
 * Switches the lobby's banner between its title and a countdown, by the settlement times that
 * Contest holds. Set draws from the times at hand, while ResyncStatus has them fetched first.
 */
#include "rival/match/RivalInfo.h"

#include "engine/markup/Binder.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "foundation/UtcTime.h"
#include "player/contest/Contest.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

bool IsSettling()
{
    const int64_t now = UtcTime::NowMillis();
    // Both ends belong to the settlement: with times 1000 and 2000, 2000 is still inside and 2001
    // is not.
    return Contest::Instance().RivalCalculateStartTime() <= now && now <= Contest::Instance().RivalCalculateEndTime();
}

} // namespace

TW_BEHAVIOUR(RivalInfo, Behaviour)
{
    TW_FIELDS(titleGO, calculateGO, calculateTimer, reddotGO);
    TW_HANDLERS(OnClickRival);
}

void RivalInfo::Set()
{
    const bool settling = IsSettling();
    titleGO->SetActive(!settling);
    calculateGO->SetActive(settling);
    // RivalUI::Init stores the day, which keeps the dot off until the server's day changes.
    reddotGO->SetActive(!settling && Prefs::GetString(PrefKey::RivalEntryDate) != UtcTime::ServerDay());
    if (settling)
        calculateTimer->StartTimer(Contest::Instance().RivalCalculateEndTime(), WhileAlive([this] { Refresh(); }),
                                   Timer_Display_Type::HOUR_MIN_SEC);
}

void RivalInfo::Refresh()
{
    calculateGO->SetActive(false);
    reddotGO->SetActive(true);
}

void RivalInfo::ResyncStatus()
{
    Contest::Instance().SyncMyChampRanking(WhileAlive([this](const Reply& reply) {
        if (reply.Ok()) Set();
    }));
}

void RivalInfo::OnClickRival()
{
    // Asked again at the click, since the settlement may have begun after the banner was drawn.
    if (IsSettling()) return ToastManager::Instance()->SetToast(Localization::Get("contestcalculate"));
    reddotGO->SetActive(false);
    UIManager::Instance()->OpenStackedUI(MenuID::RIVAL, "MATCH");
}

} // namespace tw
