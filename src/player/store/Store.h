#pragma once

#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/SharedList.h"
#include "player/store/ProductItem.h"

namespace tw {

/// What the server has on sale: the main store, the offers and the rival coin store. The rows raise a product's
/// `buyCnt` in place. Every request calls back on every code, and changes a list only on success.
class Store : public Singleton<Store> {
public:
    using ProductData = tw::ProductData;

    /// These two share one pending callback.
    void SyncProductList(ReplyHandler onEnd);
    void SyncRivalStoreList(ReplyHandler onEnd);

    void SendStarterPackStore(uint16_t fisheryId, ReplyHandler onEnd);

    /// Fish 0 and count 0 ask for the offer in force.
    void SendTargetBaitStore(uint16_t fisheryId, uint16_t fishId, int32_t fishCount, ReplyHandler onEnd);

    /// The caller applies the reply, a StoreItemForSerialize.
    void SendBuyProductItem(int32_t productId, std::string_view purchaseToken, int32_t buyAmount,
                            ReplyHandler onReward);

    /// The token of a purchase that no payment service took part in.
    static constexpr std::string_view NO_PURCHASE_TOKEN = "-1";

    /// The reset times end the sale periods (ms, server clock).
    const SharedList<ProductItem>& MainStoreList() const { return mainStoreList; }
    int64_t MainStoreResetTime() const { return mainStoreResetTime; }
    const SharedList<ProductItem>& RivalStoreList() const { return rivalStoreList; }
    int64_t RivalStoreResetTime() const { return rivalStoreResetTime; }

    int32_t InappBuyCnt() const { return inappBuyCnt; }
    void SetInappBuyCnt(int32_t value) { inappBuyCnt = value; }

    /// The current fishery's starter and legend packs.
    const SharedList<ProductItem>& BannerPackStore() const { return bannerPackStore; }
    void RemoveBannerPack(int32_t productId);

    /// Null when there is no offer.
    std::shared_ptr<ProductItem> TargetBaitStore() const { return targetBaitStore; }
    void ClearTargetBaitStore() { targetBaitStore = nullptr; }

    /// A special pack that is not sold out, drawn anew at every call; null when there is none.
    std::shared_ptr<ProductItem> SpecialPackStore() const;

    /// Whether a starter pack is on offer and may still open by itself at the current fishery.
    bool CheckStarterPackStoreShow() const;
    void SetStarterPackStoreShow(bool show);

    /// Whether the special pack offer may open by itself. Never at level 1.
    static bool CheckSpecialPackShow();
    static void SetSpecialPackShow(bool show);

    /// Asks a player who lacks gold, jewels or energy whether to open the store. Any other kind does nothing.
    static void ShowAskBuyCurrency(SortID kind);

    static void GoGoldStore();
    static void GoJewelStore();
    static void GoEnergyStore();
    static void GoCardpackStore();

private:
    void OnSyncProductList(const Reply& reply);
    void OnSyncRivalStoreList(const Reply& reply);
    void OnSendStarterPackStore(const Reply& reply);
    void OnSendTargetBaitStore(const Reply& reply);

    SharedList<ProductItem> mainStoreList;
    int64_t mainStoreResetTime = 0;
    int32_t inappBuyCnt = 0;
    SharedList<ProductItem> rivalStoreList;
    int64_t rivalStoreResetTime = 0;
    SharedList<ProductItem> bannerPackStore;
    std::shared_ptr<ProductItem> targetBaitStore;

    ReplyHandler onEndSync;
    ReplyHandler onEndSyncStarterPack;
    ReplyHandler onEndSyncTargetBait;
};

} // namespace tw
