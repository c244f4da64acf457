#pragma once

#include "rival/ranking/RankerInfo.h"
#include "ui/lists/ListItem.h"

namespace tw {

class Animator;
class RewardListItem;
struct ServerChampRewardData;

/// One angler of a championship, with the prize of that rank in a drawer.
class ContestUserListItem : public ListItem {
public:
    static void Declare(Binder<ContestUserListItem>& bind);

    void Set(const ContestRankingData& ranker);

private:
    void SetRewardShow(bool shown);
    void ShowPrize(const ServerChampRewardData& prize);
    void OnClickShowReward() { SetRewardShow(!rewardShow); }

    Ref<RankBadge> rankBadge;
    Ref<RankerInfo> angler;
    Ref<Text> pointText;
    std::vector<Ref<Node>> rewardBoxList;
    Ref<Node> rewardGO;
    Ref<Animator> rewardShowAni;
    std::vector<Ref<RewardListItem>> rewardItemList;
    bool rewardShow = false;
};

/// A championship's ranking, with the player's own row fixed below it.
class ContestUserList : public Behaviour {
public:
    static void Declare(Binder<ContestUserList>& bind);

    void Set(const std::vector<ContestRankingData>& ranking, int32_t myRank, int32_t myScore);

private:
    Ref<Node> userTrans;
    Ref<ContestUserListItem> userTemplate;
    Ref<ContestUserListItem> myRanking;
    std::vector<Ref<ContestUserListItem>> userList;
};

} // namespace tw
