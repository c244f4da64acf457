#pragma once

#include "core/kinds/SortID.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Image;
class RewardListItem;
class Text;

/// Asks whether to buy one thing at a price.
class ShopAskPopup : public AnimatedPopup {
public:
    static void Declare(Binder<ShopAskPopup>& bind);

    static void Create(SortID type, uint16_t id, uint32_t amount, SortID ctype, uint32_t camount, Action onBuy);

    /// Closes it and buys, whatever the balance.
    void OnBuy();

private:
    void Init(SortID type, uint16_t id, uint32_t amount, SortID ctype, uint32_t camount, Action onBuy);
    void OnBuyBtn();

    Ref<RewardListItem> itemCell;
    Ref<Image> priceIcon;
    Ref<Text> priceText;

    SortID priceType = SortID::NONE;
    uint32_t priceAmount = 0;
    Action _onBuy;
};

} // namespace tw
