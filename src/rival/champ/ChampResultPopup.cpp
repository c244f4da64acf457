#include "rival/champ/ChampResultPopup.h"

#include "engine/markup/Binder.h"
#include "foundation/Localization.h"
#include "lobby/hub/MainUI.h"
#include "player/contest/Contest.h"
#include "player/pass/SeasonPass.h"
#include "player/user/UserData.h"
#include "rival/champ/ContestUserListItem.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

/// Gives the player the prize of the result that has just come, if that grants one.
std::optional<RewardPkgData> TakePrize()
{
    const auto result = Contest::Instance().ChampResult();
    if (result->getReward != 1 || result->rewardData.rewardItem.empty()) return std::nullopt;

    UserData::Instance().SetGameInfo(result->rewardData, UserData::GameInfoID::ALL);
    if (result->myRank > 0) SeasonPass::Instance().CheckQuestUpdate(QuestTypeID::PASSSEASON_RANK_CHAMP, result->myRank);
    RewardPkgData prize;
    for (const ContestRewardData& item : result->rewardData.rewardItem)
        prize.Add(item.SortID, item.ItemID(), item.Amount());
    return prize;
}

} // namespace

TW_BEHAVIOUR(ChampResultPopup, AnimatedPopup)
{
    TW_FIELDS(ranking, rankerInfo, noUserGO, noEntryGO, prizeGO, prizeClip);
}

void ChampResultPopup::Create()
{
    Build<ChampResultPopup>("ChampResultPopup").Init();
}

void ChampResultPopup::Init()
{
    Open();
    Contest::Instance().SyncChampResult([popup = Ref<ChampResultPopup>(this)](const Reply& reply) {
        const auto prize = reply.Ok() ? TakePrize() : std::nullopt;
        if (!popup) return;
        if (prize) popup->ShowPrizeAfterwards(*prize, Contest::Instance().ChampResult()->myRank);
        popup->OnSyncChampResult(reply);
    });
}

void ChampResultPopup::OnSyncChampResult(const Reply& reply)
{
    if (reply.Ok()) {
        const auto result = Contest::Instance().ChampResult();
        ranking->Set(result->rankingData, result->myRank, result->myScore);
        noUserGO->SetActive(result->rankingData.empty());
        rankerInfo->Set(result->rankingData);
        ToastManager::Instance()->SetToast(Localization::Get("toast_champresult"));
    } else if (reply.ret == Contest::RET_NOT_ENTERED) {
        noEntryGO->SetActive(true);
        ranking->Set({}, 0, 0);
    } else {
        bEndSync = true;
        return Close();
    }

    Contest::Instance().SyncMyChampRanking(WhileAlive([this](const Reply& record) {
        if (record.Ok()) MainUI::Instance()->InitMyChampRanking();
        bEndSync = true;
    }));
}

void ChampResultPopup::ShowPrizeAfterwards(const RewardPkgData& prize, int32_t myRank)
{
    prizeGO->SetActive(true);
    SoundManager::Instance()->PlayEffect(prizeClip);
    OnBackIsPoppup = true;
    onBack.Connect([prize, myRank] { RewardPopup::Create(prize, myRank); });
}

void ChampResultPopup::Close()
{
    if (bEndSync) AnimatedPopup::Close();
}

} // namespace tw
