/*
 * Turns the server's answer to a purchase into changes in the player's state and a popup. On
 * success, ReceivePurchase first writes the new totals, then turns the sold slots into a package
 * and opens the popup that suits their kind. On refusal it applies nothing and only explains the
 * code.
 */
#include "store/shop/Purchase.h"

#include "foundation/Localization.h"
#include "gear/packs/GachaRewardPopup.h"
#include "player/ads/AdsManager.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "store/Grants.h"
#include "store/shop/StoreUI.h"
#include "store/shop/TackleBoxRewardPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

constexpr int BALANCE_SHORT = 2;
constexpr int SOLD_OUT = 3;
constexpr int SALE_ENDED = 4;
constexpr int NOT_ON_SALE = 5;

void ApplyAdFree(bool adFree)
{
    // A sale carries this flag each time, so the catalogue and the open store are touched only
    // when it differs from what is known.
    if (AdsManager::Instance().AdFree() == adFree) return;
    AdsManager::Instance().SetAdFree(adFree);
    for (const auto& product : Store::Instance().MainStoreList())
        if (product->productID == ProductID::REMOVE_ADS) product->buyCnt = 1;
    if (StoreUI* store = StoreUI::Instance()) store->RefreshAdProduct();
}

void ApplyTotals(const StoreItemForSerialize& sale)
{
    UserData::Instance().SetGameInfo(sale, UserData::GameInfoID::ALL);
    UserData::Instance().SetRcoin(sale.userRP);
    Store::Instance().SetInappBuyCnt(sale.inappBuyCnt);
    if (StoreUI* store = StoreUI::Instance()) store->SetFirstSaleTag();
    ApplyAdFree(sale.adFree != 0);
}

RewardPkgData TakeGoods(const ProductItem& product, const StoreItemForSerialize& sale)
{
    RewardPkgData pkg;
    // Server items and catalogue slots are paired by position, and extras on either side are
    // ignored.
    for (size_t i = 0; i < std::min(sale.storeItem.size(), product.rewardList.size()); ++i) {
        const ProductReward& slot = product.rewardList[i];
        // The server's item decides which of the slot's two ids counts: a non-zero baitIDX picks
        // the bait id, zero the fishery id.
        const uint16_t itemID = sale.storeItem[i].baitIDX != 0 ? slot.BaitID() : slot.FisheryID();
        Grants::AddSlot(sale.storeItem[i], {slot.SID(), itemID, slot.Amount()}, pkg, Grants::Pearls::UNLISTED);
    }
    Grants::AddBoxes(sale.multiBox, pkg);
    return pkg;
}

void ShowGoods(const ProductItem& product, RewardPkgData pkg, Action onShown)
{
    const auto holds = [&](auto isKind) {
        return std::ranges::any_of(product.rewardList, isKind, &ProductReward::SID);
    };
    // Tackle boxes are looked for first, so a product that holds one anywhere in its list gets
    // their popup, even beside other random boxes.
    if (holds(IsTackleBox)) return TackleBoxRewardPopup::Create(pkg, std::move(onShown));
    if (!holds(IsRandomBox)) return RewardPopup::Create(pkg, std::move(onShown));
    pkg.sortID = product.rewardList.front().SID();
    GachaRewardPopup::Create(pkg, std::move(onShown));
}

void ExplainRefusal(const ProductItem& product, int code)
{
    // Only RP gets a mere toast when short; other currencies lead to a question about buying more.
    // Code 3 shows the text productbuy_warn3, and a code not listed here shows nothing.
    if (code == BALANCE_SHORT && product.CostSortID == SortID::RP)
        ToastManager::Instance()->SetToast(Localization::Get("notenough_rp"));
    else if (code == BALANCE_SHORT)
        Store::ShowAskBuyCurrency(product.CostSortID);
    else if (code == SOLD_OUT || code == SALE_ENDED || code == NOT_ON_SALE)
        PopupManager::Instance()->ShowPopup("", Localization::Get("productbuy_warn" + std::to_string(code)),
                                            PopupType::OK);
}

} // namespace

void ReceivePurchase(const ProductItem& product, const Reply& reply, Action onShown)
{
    // A refusal ends here, so `onShown` doesn't run.
    if (!reply.Ok()) return ExplainRefusal(product, reply.ret);
    const auto sale = reply.json.As<StoreItemForSerialize>();
    ApplyTotals(sale);
    ShowGoods(product, TakeGoods(product, sale), std::move(onShown));
}

} // namespace tw
