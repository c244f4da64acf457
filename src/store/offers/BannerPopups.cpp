/*
 * Builds the popups that sell bait, packs and the premium pass. Each Create leads to Offer, which
 * opens the popup, hands the product to the shared row and closes the popup after a purchase.
 * Callers hear of the outcome through the callback given to Offer or through onBack.
 */
#include "store/offers/BannerPopups.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/AnalyticsEvent.h"
#include "store/Grants.h"
#include "store/shop/StoreProductListItem.h"
#include "ui/UITexts.h"
#include "ui/lists/RewardListItem.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(BannerPopup, AnimatedPopup)
{
    TW_FIELDS(productItem, effectClip);
}

void BannerPopup::OnEnable()
{
    AnimatedPopup::OnEnable();
    SoundManager::Instance()->PlayEffect(effectClip);
}

void BannerPopup::Offer(std::shared_ptr<ProductItem> item, Action onBought)
{
    Open();
    // onBought has to run before Close: the pack popup sets bBuyItem in it, and its onBack handler
    // passes that flag on.
    productItem->Set(std::move(item), [this, onBought = std::move(onBought)] {
        if (onBought) onBought();
        Close();
    });
}

TW_BEHAVIOUR(BannerBaitPopup, BannerPopup)
{
    TW_FIELDS(baitNameText);
}

void BannerBaitPopup::Create(std::shared_ptr<ProductItem> item, Action onEnd)
{
    auto& popup = Build<BannerBaitPopup>("BannerBaitPopup");
    // Reads the first reward while item is still held, since the last line moves it away.
    popup.baitNameText->SetText(RewardListItem::TitleOf({SortID::BAIT, item->rewardList.front().BaitID()}));
    popup.onBack.Connect(Grants::OpenWaitingCardpack);
    popup.Offer(std::move(item), std::move(onEnd));
}

TW_BEHAVIOUR(BannerPackPopup, BannerPopup)
{
    TW_FIELDS(titleText, subtitleText);
}

void BannerPackPopup::Create(std::shared_ptr<ProductItem> item, std::function<void(bool)> onEnd)
{
    Build<BannerPackPopup>("BannerPackPopup").Init(std::move(item), std::move(onEnd));
}

void BannerPackPopup::Init(std::shared_ptr<ProductItem> item, std::function<void(bool)> onEnd)
{
    titleText->SetText(UITexts::FisheryTitle(item->rewardList.front().FisheryID()));
    if (item->IsSpecialPack()) subtitleText->SetKey("cardpack_boost");
    // Checked second, so a product that is both a special pack and a pack offer ends up with this
    // subtitle.
    if (item->IsPackOffer()) subtitleText->SetKey(item->IsStarterPack() ? "cardpack_start" : "efficient_package");

    if (onEnd) onBack.Connect([this, onEnd = std::move(onEnd)] { onEnd(bBuyItem); });
    Offer(std::move(item), [this] { bBuyItem = true; });
}

TW_BEHAVIOUR(BannerPremiumPopup, BannerPopup) {}

void BannerPremiumPopup::Create(std::shared_ptr<ProductItem> item, Action onEnd)
{
    Build<BannerPremiumPopup>("BannerPremiumPopup").Offer(std::move(item), std::move(onEnd));
    LogEvent(AnalyticsEvent::CLICK_BANNER_PREMIUM);
}

} // namespace tw
