#pragma once

#include "engine/audio/AudioClip.h"
#include "player/store/ProductItem.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class StoreProductListItem;
class Text;

/// What the offer popups share: one product row, and closing after a purchase.
class BannerPopup : public AnimatedPopup {
public:
    static void Declare(Binder<BannerPopup>& bind);

protected:
    /// `onBought` runs when the purchase has been shown, just before the popup closes.
    void Offer(std::shared_ptr<ProductItem> item, Action onBought);

private:
    void OnEnable() override;

    Ref<StoreProductListItem> productItem;
    AudioClip effectClip;
};

/// Offers the pack of one fish's bait, and opens that pack on closing.
class BannerBaitPopup : public BannerPopup {
public:
    static void Declare(Binder<BannerBaitPopup>& bind);

    /// `onEnd` runs after a purchase.
    static void Create(std::shared_ptr<ProductItem> item, Action onEnd);

private:
    Ref<Text> baitNameText;
};

/// Offers a fishery's starter, legend or special pack.
class BannerPackPopup : public BannerPopup {
public:
    static void Declare(Binder<BannerPackPopup>& bind);

    /// `onEnd` hears, after the popup has closed, whether the pack was bought.
    static void Create(std::shared_ptr<ProductItem> item, std::function<void(bool)> onEnd = {});

private:
    void Init(std::shared_ptr<ProductItem> item, std::function<void(bool)> onEnd);

    Ref<Text> titleText;
    Ref<Text> subtitleText;
    bool bBuyItem = false;
};

/// Offers the premium pass.
class BannerPremiumPopup : public BannerPopup {
public:
    static void Declare(Binder<BannerPremiumPopup>& bind);

    /// `onEnd` runs after a purchase.
    static void Create(std::shared_ptr<ProductItem> item, Action onEnd);
};

} // namespace tw
