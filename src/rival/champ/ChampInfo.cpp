#include "rival/champ/ChampInfo.h"

#include "core/Shutdown.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "player/contest/Contest.h"
#include "player/user/UserData.h"
#include "rival/champ/ChampResultPopup.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

constexpr int LAST_SHOWN_RANK = 20;

/// Outlasts the lobby, so that a result that cannot be fetched is not raised again at every fishery.
uint64_t announcedChampIndex = 0;
const ResetOnShutdown reset{announcedChampIndex};

/// The finished championship whose result or reward waits, or 0.
uint64_t PendingChampIndex()
{
    const MyChampForSerialize& record = Contest::Instance().MyChamp();
    return std::max(record.endChampIndex, record.rewardChampIndex);
}

bool Unlocked()
{
    return UserData::Instance().Level() >= MainUI::Instance()->ChampLockedLevel();
}

} // namespace

TW_BEHAVIOUR(ChampInfo, Behaviour)
{
    TW_FIELDS(myRankingText, myRankingGO, calculateTimer, titleGO, calculateGO, reddotGO, rewardGO, startRewardGO);
    TW_HANDLERS(OnClickChamp);
}

void ChampInfo::Init()
{
    using enum ChampStatus;
    const MyChampForSerialize& record = Contest::Instance().MyChamp();
    if (UtcTime::NowMillis() < record.calculate)
        _champStatus = CALCULATE;
    else if (PendingChampIndex() != 0)
        _champStatus = RESULT;
    else
        _champStatus = record.champIndex != 0 ? JOIN : STANDBY;

    const bool startReward = _champStatus == STANDBY && record.champStartReward > 0 && Unlocked();
    titleGO->SetActive(_champStatus != CALCULATE);
    calculateGO->SetActive(_champStatus == CALCULATE);
    myRankingGO->SetActive(_champStatus == JOIN);
    rewardGO->SetActive(_champStatus == RESULT);
    startRewardGO->SetActive(startReward);
    reddotGO->SetActive(_champStatus == RESULT || startReward);
    SetMyRanking(record.myRank);

    if (_champStatus == CALCULATE)
        calculateTimer->StartTimer(record.calculate, WhileAlive([this] { ResyncChampStatus(); }),
                                   Timer_Display_Type::HOUR_MIN_SEC);
}

void ChampInfo::SetMyRanking(int ranking)
{
    myRankingText->SetText(ranking >= 1 && ranking <= LAST_SHOWN_RANK ? std::to_string(ranking) : "-");
}

bool ChampInfo::CheckChampShow() const
{
    return GameManager::gameMode() != GameMode::RIVAL && Unlocked() && _champStatus == ChampStatus::RESULT &&
           PendingChampIndex() != announcedChampIndex;
}

void ChampInfo::ShowChamp()
{
    if (_champStatus != ChampStatus::RESULT) return;
    announcedChampIndex = PendingChampIndex();
    ChampResultPopup::Create();
}

void ChampInfo::ResyncChampStatus(Action onEnd)
{
    onEvent = std::move(onEnd);
    _champStatus = ChampStatus::SYNC;
    Contest::Instance().SyncMyChampRanking(WhileAlive([this](const Reply&) {
        Init();
        if (const Action action = std::exchange(onEvent, {})) action();
    }));
}

void ChampInfo::OnClickChamp()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_CHAMP);
    switch (_champStatus) {
    case ChampStatus::RESULT: return ShowChamp();
    case ChampStatus::CALCULATE: return ToastManager::Instance()->SetToast(Localization::Get("contestcalculate"));
    case ChampStatus::JOIN:
    case ChampStatus::STANDBY: return UIManager::Instance()->OpenStackedUI(MenuID::CHAMP);
    case ChampStatus::SYNC: return;
    }
}

} // namespace tw
