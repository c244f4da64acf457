#pragma once

#include "net/Reply.h"
#include "rival/match/RivalData.h"
#include "rival/match/RivalTier.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/lists/ListItem.h"

#include <map>

namespace tw {

class InfiniteScroll;
class TextTimer;
class Toggle;

/// One angler of a tier.
class RivalRankListItem : public ListItem {
public:
    static void Declare(Binder<RivalRankListItem>& bind);

    void Set(const RivalRankingData& ranker);

private:
    Ref<RankBadge> rankBadge;
    Ref<RankerInfo> angler;
    Ref<Text> pointText;
    Ref<Image> tierIcon;
};

/// The rival screen's rankings of the five tiers. Each is fetched once in the life of the screen.
class RivalRankingPage : public Behaviour {
public:
    static void Declare(Binder<RivalRankingPage>& bind);

    /// Marks the player's tier, and shows it.
    void Init(TierType playerTier);

    /// Raised with false when a request goes out, and with true when a ranking is showing.
    Signal<bool> onInitialized;

    /// Raised when a request is refused, and when the season ends.
    Signal<> onExpired;

private:
    void Awake() override;
    void OnChangedTier(int tier) { InitTierTab(ToTier(tier)); }
    void InitTierTab(TierType tier);
    void OnSyncRanking(TierType tier, const Reply& reply);
    void SetContent(TierType tier);

    std::vector<Ref<Toggle>> tierMenuList;
    std::vector<Ref<Node>> tierMenuDot;
    Ref<RivalRankListItem> myRank;
    Ref<InfiniteScroll> infScroll;
    Ref<TextTimer> tierResetTimer;
    Ref<Node> noRankingGO;

    std::map<TierType, RivalRankingForSerialize> rankingInfo;
    TierType myTier = TierType::NONE;
    TierType _currentTier = TierType::NONE;
};

} // namespace tw
