/*
 * Fetches the product lists and offers from the server, keeps the last good copy of each, and
 * decides which offers may open by themselves. A list request stores its callback in a member and
 * sends; the matching handler replaces the data on success and only then calls back, so the
 * callback already reads the new list. A purchase bypasses this: its reply goes straight to the
 * caller and no list changes here. The flags for opening offers live in the preferences, not in
 * the object.
 */
#include "player/store/Store.h"

#include "data/StageManager.h"
#include "engine/scene/Random.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "player/CallOnce.h"
#include "player/PlayerHost.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

constexpr int SPECIAL_PACK_FIRST_LEVEL = 2;

SharedList<ProductItem> ProductsOf(const Reply& reply, std::string_view key)
{
    // Keeps the order of the reply. Each row becomes a separate ProductItem, so pointers taken
    // from an earlier list do not follow a new one.
    SharedList<ProductItem> products;
    for (const ProductData& data : reply.json.Get<std::vector<ProductData>>(key)) products.push_back(data.Converted());
    return products;
}

auto HasProductId(int32_t productId)
{
    // Captures the id by value, so the predicate stays valid after this call returns.
    return [productId](const ProductItem& product) { return product.productID == productId; };
}

std::string StarterPackKey()
{
    // The key contains the current fishery, so hiding the starter pack at one fishery leaves it
    // showing at the others.
    return KeyText(PrefKey::ShowStarterPack_, StageManager::Instance().CurrentFisheryID());
}

void AskToBuy(std::string_view questionKey, Action onYes)
{
    PlayerHost::Current().ShowQuestion(Localization::Get(questionKey), std::move(onYes));
}

} // namespace

void Store::SyncProductList(ReplyHandler onEnd)
{
    onEndSync = std::move(onEnd);
    NetworkManager::Instance()->SendOnlyHeader(Packet::PRODUCT_LIST,
                                               [this](const Reply& reply) { OnSyncProductList(reply); });
}

void Store::OnSyncProductList(const Reply& reply)
{
    // A failed reply leaves the old list, reset time and purchase count in place, but the caller
    // still hears of it.
    if (reply.Ok()) {
        mainStoreList = ProductsOf(reply, "storeList");
        mainStoreResetTime = reply.json.Get<int64_t>("resetTime");
        inappBuyCnt = reply.json.Get<int32_t>("inappBuyCnt");
    }
    CallOnce(onEndSync, reply);
}

void Store::SyncRivalStoreList(ReplyHandler onEnd)
{
    onEndSync = std::move(onEnd);
    NetworkManager::Instance()->SendOnlyHeader(Packet::RIVAL_STORE,
                                               [this](const Reply& reply) { OnSyncRivalStoreList(reply); });
}

void Store::OnSyncRivalStoreList(const Reply& reply)
{
    if (reply.Ok()) {
        rivalStoreList = ProductsOf(reply, "storeList");
        rivalStoreResetTime = reply.json.Get<int64_t>("resetTime");
        // The reply also carries the coin balance. It is applied before the callback, which can
        // therefore read both the new list and the new balance.
        UserData::Instance().SetRcoin(reply.json.Get<int64_t>("myRP"));
    }
    CallOnce(onEndSync, reply);
}

void Store::SendStarterPackStore(uint16_t fisheryId, ReplyHandler onEnd)
{
    onEndSyncStarterPack = std::move(onEnd);
    NetworkManager::Instance()->SendWithDictionary(Packet::STARTER_PACKS, {{"fisheryID", fisheryId}},
                                                   [this](const Reply& reply) { OnSendStarterPackStore(reply); });
}

void Store::OnSendStarterPackStore(const Reply& reply)
{
    if (reply.Ok()) {
        const SharedList<ProductItem> offers = ProductsOf(reply, "starterPackData");
        // Emptied first, so packs from the previous reply do not linger. For a repeated product id
        // the first row wins: ids 220010, 220011, 220010 leave two packs.
        bannerPackStore.clear();
        for (const auto& offer : offers)
            if (!FindFirst(bannerPackStore, HasProductId(offer->productID))) bannerPackStore.push_back(offer);
    }
    CallOnce(onEndSyncStarterPack, reply);
}

void Store::SendTargetBaitStore(uint16_t fisheryId, uint16_t fishId, int32_t fishCount, ReplyHandler onEnd)
{
    onEndSyncTargetBait = std::move(onEnd);
    NetworkManager::Instance()->SendWithDictionary(
        Packet::TARGET_BAIT_OFFER, {{"fisheryID", fisheryId}, {"fishID", fishId}, {"fishCnt", fishCount}},
        [this](const Reply& reply) { OnSendTargetBaitStore(reply); });
}

void Store::OnSendTargetBaitStore(const Reply& reply)
{
    if (reply.Ok()) {
        const auto offer = reply.json.Get<ProductData>("baitStoreData");
        // A product id of 0 or below means no offer, which also removes an earlier one.
        targetBaitStore = offer.productID > 0 ? offer.Converted() : nullptr;
    }
    CallOnce(onEndSyncTargetBait, reply);
}

void Store::SendBuyProductItem(int32_t productId, std::string_view purchaseToken, int32_t buyAmount,
                               ReplyHandler onReward)
{
    NetworkManager::Instance()->SendWithDictionary(
        Packet::BUY_PRODUCT,
        {{"productID", productId}, {"purchaseToken", purchaseToken}, {"buyCnt", buyAmount}, {"bTest", false}},
        std::move(onReward));
}

void Store::RemoveBannerPack(int32_t productId)
{
    EraseAll(bannerPackStore, HasProductId(productId));
}

std::shared_ptr<ProductItem> Store::SpecialPackStore() const
{
    const auto packs = FindAll(mainStoreList, [](const ProductItem& product) {
        // A product is sold out once its count reaches the limit: 1 of 2 bought still qualifies, 2
        // of 2 does not, and a limit of 0 never does.
        return product.IsSpecialPack() && product.buyCnt < product.buyLimit;
    });
    // The empty check has to come first, since an empty list has no index to draw.
    return packs.empty() ? nullptr : packs[Random::Range(0, static_cast<int>(packs.size()))];
}

bool Store::CheckStarterPackStoreShow() const
{
    // The last digit tells the packs apart: 220010 is a starter pack, 220011 is not. The
    // preference defaults to 1, so the pack may open until it is switched off for this fishery.
    return std::ranges::any_of(bannerPackStore, &ProductItem::IsStarterPack) &&
           Platform::Preferences().GetInt(StarterPackKey(), 1) != 0;
}

void Store::SetStarterPackStoreShow(bool show)
{
    Platform::Preferences().SetInt(StarterPackKey(), show ? 1 : 0);
}

bool Store::CheckSpecialPackShow()
{
    // An unset preference reads as 1, so from level 2 on the offer opens until it is switched off.
    return UserData::Instance().Level() >= SPECIAL_PACK_FIRST_LEVEL && Prefs::GetInt(PrefKey::ShowSpecialPack, 1) != 0;
}

void Store::SetSpecialPackShow(bool show)
{
    Prefs::SetInt(PrefKey::ShowSpecialPack, show ? 1 : 0);
}

void Store::ShowAskBuyCurrency(SortID kind)
{
    // The store function is only handed over here; it is meant to run on a yes.
    if (kind == SortID::GOLD) AskToBuy("askbuygold", GoGoldStore);
    if (kind == SortID::JEWEL) AskToBuy("askbuyjewel", GoJewelStore);
    if (kind == SortID::ENERGY) AskToBuy("askbuyenergy", GoEnergyStore);
}

void Store::GoGoldStore()
{
    PlayerHost::Current().OpenStore("GOLD");
}

void Store::GoJewelStore()
{
    PlayerHost::Current().OpenStore("JEWEL");
}

void Store::GoEnergyStore()
{
    PlayerHost::Current().OpenStore("ENERGY");
}

void Store::GoCardpackStore()
{
    PlayerHost::Current().OpenStore("CARDPACK");
}

} // namespace tw
