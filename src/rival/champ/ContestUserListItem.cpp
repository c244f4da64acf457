#include "rival/champ/ContestUserListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/SceneObjectUtil.h"
#include "ui/lists/RewardListItem.h"
#include "ui/lists/Rows.h"

namespace tw {

TW_BEHAVIOUR(ContestUserListItem, ListItem)
{
    TW_FIELDS(rankBadge, angler, pointText, rewardBoxList, rewardGO, rewardShowAni, rewardItemList);
    TW_HANDLERS(OnClickShowReward);
}

void ContestUserListItem::Set(const ContestRankingData& ranker)
{
    SetRewardShow(false);
    angler->Set(ranker);
    pointText->SetText(std::to_string(ranker.score));

    const auto* prize = ranker.ranking > 0 ? GameManager::ServerGD().GetChampRewardData(ranker.ranking) : nullptr;
    rewardGO->SetActive(prize != nullptr);
    if (ranker.ranking <= 0) return rankBadge->Set(ranker.ranking);
    if (!prize) return rankBadge->Set(ranker.ranking, std::nullopt);

    const int body = prize->rewardID == 0 ? RankBadge::PLAIN_BODY : prize->rewardID - 1;
    rankBadge->Set(ranker.ranking, body);
    for (int index = 0; const Ref<Node>& box : rewardBoxList) box->SetActive(index++ == body);
    ShowPrize(*prize);
}

void ContestUserListItem::ShowPrize(const ServerChampRewardData& prize)
{
    for (int slot = 0; const Ref<RewardListItem>& cell : rewardItemList) {
        const RewardItemData item = prize.Slot(slot++);
        cell->SetActive(item.sortID != SortID::NONE);
        if (!cell->ActiveSelf()) continue;
        cell->Init(item);
        cell->GetNode().Find("tagBtn")->SetActive(IsCardPack(item.sortID));
    }
}

void ContestUserListItem::SetRewardShow(bool shown)
{
    rewardShow = shown;
    rewardShowAni->SetBool("IsMove", shown);
    for (const Ref<RewardListItem>& cell : rewardItemList) cell->DisableRewardNameTag();
}

TW_BEHAVIOUR(ContestUserList, Behaviour)
{
    TW_FIELDS(userTrans, userTemplate, myRanking);
}

void ContestUserList::Set(const std::vector<ContestRankingData>& ranking, int32_t myRank, int32_t myScore)
{
    myRanking->SetActive(true);
    myRanking->Set(RankerInfo::MyStanding(myRank, myScore));
    const auto rows = ShowRows(userList, ranking.size(), *userTrans, *userTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(ranking[i].ranking));
        rows[i]->Set(ranking[i]);
    }
}

} // namespace tw
