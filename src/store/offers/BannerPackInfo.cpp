/*
 * Fills the pack banner from a product and follows it from tap to purchase. Set stores the
 * product, decides whether the banner shows and fills its parts. A tap opens the pack popup with
 * the stored product, and a purchase takes the pack out of the Store and ends the offer here.
 */
#include "store/offers/BannerPackInfo.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "player/store/Store.h"
#include "store/offers/BannerPopups.h"
#include "store/shop/PriceTag.h"
#include "ui/UIIcons.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

TW_BEHAVIOUR(BannerPackInfo, Behaviour)
{
    TW_FIELDS(mapIcon, valueGO, valueText, priceTag, remainTimer);
    TW_HANDLERS(OnClickBanner);
}

void BannerPackInfo::Set(std::shared_ptr<ProductItem> item)
{
    if (item) _productItem = item;
    SetActive(item && IsOnOffer(*item));
    if (!ActiveSelf()) return;

    mapIcon->SetSprite(UIIcons::FisheryIconName(item->rewardList.front().FisheryID()));
    valueGO->SetActive(HasValueBadge(*item));
    WritePart(valueText, item->Value);
    priceTag->Set(*item);
    remainTimer->StartTimer(item->LimitTime, [this] { SetActive(false); }, Timer_Display_Type::HOUR_MIN_SEC);
}

void BannerPackInfo::OnClickBanner()
{
    LogEvent(_productItem->IsStarterPack() ? AnalyticsEvent::CLICK_BANNER_STARTER
                                           : AnalyticsEvent::CLICK_BANNER_LEGNED);
    BannerPackPopup::Create(_productItem, WhileAlive([this](bool bought) {
                                if (bought) OnBought();
                            }));
}

void BannerPackInfo::OnBought()
{
    // The id is read from the held product, so this comes before the pointer is cleared. Once it
    // is cleared, Initialized is false and Refresh keeps the banner hidden.
    Store::Instance().RemoveBannerPack(_productItem->productID);
    _productItem = nullptr;
    SetActive(false);
}

} // namespace tw
