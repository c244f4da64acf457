/*
 * Shows one item with its price and runs the caller's action when the player agrees. Init keeps
 * the price, because the balance is checked only when the button is pressed, not when the popup
 * opens.
 */
#include "store/shop/ShopAskPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/user/UserData.h"
#include "ui/UIIcons.h"
#include "ui/lists/RewardListItem.h"

namespace tw {

TW_BEHAVIOUR(ShopAskPopup, AnimatedPopup)
{
    TW_FIELDS(itemCell, priceIcon, priceText);
    TW_HANDLERS(OnBuyBtn);
}

void ShopAskPopup::Create(SortID type, uint16_t id, uint32_t amount, SortID ctype, uint32_t camount, Action onBuy)
{
    Build<ShopAskPopup>("ShopAskPopup").Init(type, id, amount, ctype, camount, std::move(onBuy));
}

void ShopAskPopup::Init(SortID type, uint16_t id, uint32_t amount, SortID ctype, uint32_t camount, Action onBuy)
{
    Open();
    priceType = ctype;
    priceAmount = camount;
    _onBuy = std::move(onBuy);
    itemCell->Set(type, id, int32_t(amount));
    priceIcon->SetSprite(UIIcons::CurrencyIconName(priceType));
    priceText->SetText(std::to_string(priceAmount));
}

void ShopAskPopup::OnBuyBtn()
{
    if (!ButtonActivity()) return;
    // When CheckCharge says no, the popup closes and the action isn't run.
    UserData::Instance().CheckCharge(priceType, priceAmount) ? OnBuy() : Close();
}

void ShopAskPopup::OnBuy()
{
    // Closed first, so the action runs with this popup already dismissed.
    Close();
    if (_onBuy) _onBuy();
}

} // namespace tw
