#pragma once

#include "engine/scene/Component.h"
#include "player/store/ProductItem.h"

namespace tw {

class Image;
class PriceTag;
class Text;
class TextTimer;
class ToggleObject;
enum class AnalyticsEvent;

/// The banner of an offer of one fish's bait. The championship's template is `<ChampBaitBanner/>`.
class BannerBaitInfo : public Behaviour {
public:
    static void Declare(Binder<BannerBaitInfo>& bind);

    /// Hides the banner when there is no product, or none that can still be bought.
    virtual void Set(std::shared_ptr<ProductItem> item);

protected:
    void Hide() { SetActive(false); }

private:
    void OnClickTargetBanner();
    void OnClickChampBanner();
    void OpenOffer(AnalyticsEvent event);

    Ref<Image> baitIcon;
    Ref<Text> nameText;
    Ref<ToggleObject> fishTypeTag;
    Ref<PriceTag> priceTag;

    std::shared_ptr<ProductItem> _producItem;
};

/// The lobby's bait offer, for a player who keeps missing the main quest's fish for want of its bait.
class TargetBaitInfo : public BannerBaitInfo {
public:
    static void Declare(Binder<TargetBaitInfo>& bind);

    void Set(std::shared_ptr<ProductItem> item) override;

    /// After each landed fish of a normal fight: counts a miss, and may ask the server for an offer.
    void CheckTargetBait(uint16_t caughtFishID);

private:
    /// The misses at one fishery.
    struct TargetBaitData {
        uint16_t fisheryID = 0;
        uint16_t fishID = 0;
        int16_t checkCount = 0;
    };

    void Awake() override;
    int16_t CountMiss(uint16_t fisheryID, uint16_t fishID);
    void AskForOffer(uint16_t fisheryID, uint16_t fishID, int16_t misses);

    Ref<TextTimer> remainTimer;
    std::vector<TargetBaitData> targetBaitDataList;
};

} // namespace tw
