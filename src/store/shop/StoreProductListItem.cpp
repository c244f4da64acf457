/*
 * Fills a product row and carries its purchase through. Set writes the parts the template has, and
 * a reward cell's stepper reports back through UpdateCost, which keeps the count that SendBuy
 * sends. A tap goes to SendBuy directly, or by way of a rewarded advert; the reply then goes
 * through ReceivePurchase, and the product's count rises when the reward popup closes.
 * _bProcessingBuy holds off further taps until a reply arrives or the advert fails.
 */
#include "store/shop/StoreProductListItem.h"

#include "engine/markup/Binder.h"
#include "foundation/AnalyticsEvent.h"
#include "player/ads/AdsManager.h"
#include "player/store/Store.h"
#include "store/shop/PriceTag.h"
#include "store/shop/Purchase.h"
#include "store/shop/StoreRewardListItem.h"
#include "store/shop/StoreUI.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

constexpr std::string_view NO_NAME = "0";

/// What stands for the whole product in a single cell: its boxes counted together, or else its first slot.
ProductReward Summary(const ProductItem& product)
{
    const ProductReward& first = product.rewardList.front();
    // Only random boxes are added up: slots of 1, 1 and 3 boxes give one cell of 5, with the first
    // slot's kind and fishery id. Anything else shows its first slot alone.
    if (!IsRandomBox(first.SID())) return first;
    int32_t boxes = 0;
    for (const ProductReward& slot : product.rewardList) boxes += slot.Amount();
    return {int16_t(first.SID()), first.FisheryID(), boxes};
}

} // namespace

TW_BEHAVIOUR(StoreProductListItem, ListItem)
{
    TW_OPTIONAL(nameGO, nameText, priceTag, freeGO, adGO, valueGO, valueText, stockGO, stockText);
    TW_OPTIONAL(remainTimeGO, remainTimer, rewardItems, soldoutGO, bestGO, freeAlarmGO, adAlarmGO, removeAdsGO);
    TW_HANDLERS(OnClickBuy);
}

void StoreProductListItem::Set(std::shared_ptr<ProductItem> item, Action onEnd)
{
    _item = std::move(item);
    onEndEvent = std::move(onEnd);
    _bProcessingBuy = false;
    // Matches the cells' steppers, which ShowRewards sets back to 1.
    _buyCount = 1;

    const bool named = _item->nameKey != NO_NAME;
    ShowPart(nameGO, named);
    if (named) WritePart(nameText, Localization::Get(_item->nameKey));

    if (priceTag) priceTag->Set(*_item);
    ShowPart(freeGO, _item->CostSortID == SortID::FREE);
    ShowPart(adGO, _item->CostSortID == SortID::AD);
    ShowPart(valueGO, HasValueBadge(*_item));
    WritePart(valueText, _item->Value);

    const bool ends = _item->LimitTime != ProductItem::NO_VALUE;
    ShowPart(remainTimeGO, ends);
    if (ends && remainTimer) remainTimer->StartTimer(_item->LimitTime, {}, Timer_Display_Type::MULTI_DAY);

    ShowRewards();
    UpdateStock();
    ShowPart(bestGO, _item->BestFlag != 0);
}

void StoreProductListItem::ShowRewards()
{
    const auto fill = [this](StoreRewardListItem& cell, const ProductReward& reward) {
        cell.Set(reward, _item->BonusRate, _item->Value, ProductID(),
                 WhileAlive([this](int32_t count) { UpdateCost(count); }));
    };
    if (rewardItems.size() == 1) return fill(*rewardItems.front(), Summary(*_item));

    for (size_t i = 0; i < rewardItems.size(); ++i) {
        // Cells beyond the product's rewards, and cells whose slot is empty, are switched off,
        // since the row may have shown a longer product before.
        if (i < _item->rewardList.size() && _item->rewardList[i].SID() != SortID::NONE)
            fill(*rewardItems[i], _item->rewardList[i]);
        else
            rewardItems[i]->SetActive(false);
    }
}

void StoreProductListItem::UpdateStock()
{
    const int32_t remaining = _item->buyLimit - _item->buyCnt;
    // With a limit of 5 and 3 bought, 2 remain and the stock shows; at 1 it hides. A limit of 0
    // shows no stock and, by the test below, no sold-out mark either.
    ShowPart(stockGO, remaining >= 2 && _item->TabID != uint8_t(StoreUI::Tabs::BAIT));
    WritePart(stockText, remaining);
    ShowPart(soldoutGO, _item->buyLimit > 0 && remaining <= 0);
    ShowPart(freeAlarmGO, _item->CostSortID == SortID::FREE && remaining > 0);
    ShowPart(adAlarmGO, _item->CostSortID == SortID::AD && remaining > 0);
    ShowPart(removeAdsGO, ProductID() != ProductID::REMOVE_ADS);
}

void StoreProductListItem::UpdateCost(int32_t buyCount)
{
    _buyCount = buyCount;
    if (priceTag) priceTag->SetTotal(*_item, buyCount);
}

void StoreProductListItem::RefreshItem()
{
    if (_item->CostSortID != SortID::CASH) return;
    // Freedom from adverts counts as one purchase, however it was gained, and must be noted before
    // the stock is worked out.
    if (ProductID() == ProductID::REMOVE_ADS && AdsManager::Instance().AdFree()) _item->buyCnt = 1;
    UpdateStock();
}

void StoreProductListItem::OnClickBuy()
{
    if (_bProcessingBuy) return;
    // Cash products stop at a notice, before the flag is set, so the row stays usable.
    if (_item->CostSortID == SortID::CASH)
        return PopupManager::Instance()->ShowPopup("", Localization::Get("pop_notyet"), PopupType::OK);

    _bProcessingBuy = true;
    if (_item->CostSortID != SortID::AD) return SendBuy();
    LogEvent(AnalyticsEvent::CLICK_FREE_ITEM);
    AdsManager::Instance().ShowRewardedAd(AdType::FREE_ITEM,
                                          WhileAlive([this](bool success) { OnShowRewardedAd(success); }));
}

void StoreProductListItem::OnShowRewardedAd(bool success)
{
    // Stays set after a successful advert, because the purchase is still to come; a failed one
    // frees the row.
    _bProcessingBuy = success;
    if (!success) return;
    LogEvent(AnalyticsEvent::GET_FREE_ITEM);
    SendBuy();
}

// The goods arrive, and the catalogue counts the purchase, even if the row is gone by then.
void StoreProductListItem::SendBuy()
{
    // Holds the product that was bought, not whatever the row shows later: a row refilled while
    // waiting must not shift the count to another product.
    const auto onReward = [item = _item, row = Ref<StoreProductListItem>(this)](const Reply& reply) {
        if (row) row->_bProcessingBuy = false;
        UIManager::Instance()->EndLoad();
        ReceivePurchase(*item, reply, [item, row] {
            // Raised before OnEndReward, whose UpdateStock reads it.
            ++item->buyCnt;
            if (row) row->OnEndReward();
        });
        if (row && !reply.Ok()) row->onRefused();
    };
    Store::Instance().SendBuyProductItem(ProductID(), Store::NO_PURCHASE_TOKEN, _buyCount, onReward);
}

void StoreProductListItem::OnEndReward()
{
    if (_item->buyLimit > 0) UpdateStock();
    // A copy, because the action may fill this row anew.
    if (const Action onEnd = onEndEvent) onEnd();
}

} // namespace tw
