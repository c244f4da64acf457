#pragma once

#include "player/store/ProductItem.h"
#include "ui/lists/ListItem.h"

namespace tw {

class PriceTag;
class StoreRewardListItem;
class Text;
class TextTimer;

/// One product with its buy button, in the store, the rival store or an offer. A template may leave out any part.
class StoreProductListItem : public ListItem {
public:
    static void Declare(Binder<StoreProductListItem>& bind);

    /// `onEnd` runs after each purchase, when its reward popup has closed.
    void Set(std::shared_ptr<ProductItem> item, Action onEnd = {});

    int32_t ProductID() const { return _item ? _item->productID : 0; }

    /// Follows a change of the player's freedom from adverts.
    void RefreshItem() override;

    void OnClickBuy();

    /// The server has refused a purchase.
    Signal<> onRefused;

private:
    void ShowRewards();
    void UpdateStock();
    void UpdateCost(int32_t buyCount);
    void OnShowRewardedAd(bool success);
    void SendBuy();
    void OnEndReward();

    Ref<Node> nameGO;
    Ref<Text> nameText;
    Ref<PriceTag> priceTag;
    Ref<Node> freeGO;
    Ref<Node> adGO;
    Ref<Node> valueGO;
    Ref<Text> valueText;
    Ref<Node> stockGO;
    Ref<Text> stockText;
    Ref<Node> remainTimeGO;
    Ref<TextTimer> remainTimer;
    std::vector<Ref<StoreRewardListItem>> rewardItems;
    Ref<Node> soldoutGO;
    Ref<Node> bestGO;
    Ref<Node> freeAlarmGO;
    Ref<Node> adAlarmGO;
    Ref<Node> removeAdsGO;

    /// Shared with the catalogue, which so learns of each purchase.
    std::shared_ptr<ProductItem> _item;
    int32_t _buyCount = 1;
    bool _bProcessingBuy = false;
    Action onEndEvent;
};

} // namespace tw
