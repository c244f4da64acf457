#pragma once

#include "net/Reply.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/lists/ListItem.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class InfiniteScroll;
class ModelView;

/// One angler's best catch of a species.
class FishRankingUserListItem : public ListItem {
public:
    static void Declare(Binder<FishRankingUserListItem>& bind);

    void Set(const ContestRankingData& ranker);

private:
    Ref<RankBadge> rankBadge;
    Ref<RankerInfo> angler;
    Ref<Text> pointText;
};

/// One species in 3D, beside the ranking of its best catches.
class FishRankingPopup : public AnimatedPopup {
public:
    static void Declare(Binder<FishRankingPopup>& bind);

    static void Create(uint16_t fishID);

private:
    void Init(uint16_t fishID);
    void ShowModel(uint16_t fishID);
    void OnSyncFishRanking(const Reply& reply);

    Ref<Text> titleText;
    Ref<InfiniteScroll> infScrollRanking;
    Ref<FishRankingUserListItem> myRanking;
    Ref<ContestRankerInfo> rankerInfo;
    Ref<Node> noUserGO;
    Ref<ModelView> model3D;

    /// With each angler's best points as the score.
    std::vector<ContestRankingData> fishRanking;
};

} // namespace tw
