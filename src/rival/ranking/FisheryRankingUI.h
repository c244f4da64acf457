#pragma once

#include "net/Reply.h"
#include "rival/ContestScreen.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/lists/FishListItem.h"

#include <map>

namespace tw {

class FisheryListItem;
class ScrollView;

/// One species, and who holds its record.
class FisheryRankingListItem : public FishListItem {
public:
    static void Declare(Binder<FisheryRankingListItem>& bind);

    void Set(const FisheryRankingData& data);

private:
    void OnClickFishRanking();

    Ref<RankerInfo> rankerInfo;
    Ref<Node> noRankerGO;
    Ref<Text> scoreText;
};

/// The record holders of every species, fishery by fishery. Each fishery is fetched once in the life of the screen.
class FisheryRankingUI : public ContestScreen {
public:
    static void Declare(Binder<FisheryRankingUI>& bind);

    void Init(uint16_t fisheryID);
    void InitTab(uint16_t fisheryID);

private:
    void OnSelectedMap(const ListItem& row);
    void OnSyncFisheryRanking(uint16_t fisheryID, const Reply& reply);
    void SetFishery(const std::vector<FisheryRankingData>& ranking);

    Ref<ScrollView> fisheryScroll;
    Ref<Node> fisheryGrid;
    Ref<FisheryListItem> fisheryTemplate;
    Ref<ScrollView> rankingScroll;
    Ref<Node> rankingGrid;
    Ref<FisheryRankingListItem> rankingTemplate;

    uint16_t selectedFishery = 0;
    std::vector<Ref<FisheryListItem>> fisheryItemList;
    std::vector<Ref<FisheryRankingListItem>> rankingItemList;
    std::map<uint16_t, std::vector<FisheryRankingData>> rankingDataList;
};

} // namespace tw
