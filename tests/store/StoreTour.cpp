/*
 * Takes pictures of the store's tabs, its offers and the season pass in chosen states. Accounts
 * are arranged to have something to show, and contents that would depend on progress or chance are
 * set by hand before the screen opens.
 */
#include "lobby/hub/MainUI.h"
#include "player/pass/SeasonPass.h"
#include "player/store/Store.h"
#include "store/StoreSteps.h"
#include "store/offers/BannerBaitInfo.h"
#include "store/shop/ShopAskPopup.h"

namespace tw {

TEST_F(Tour, Store)
{
    StartInLobby(FillPurse);
    Tap("MainUI/store");
    // One word gives both the tab's path and the picture's name: "bait" taps baitTab and makes
    // store-bait.
    for (const std::string tab : {"special", "jewel", "bait", "expitem", "gold", "energy", "cardpack"}) {
        Tap("StoreUI/" + tab + "Tab");
        Shot("store-" + tab, 0.4f);
    }
    Tap("StoreUI/40101/reward");
    Shot("store-box-contents");
    Tap("StoreUI/40102/buy");
    Shot("store-tackle-box", 1.2f);
    Shot("store-tackle-rewards", 4);
    Tap("TackleBoxRewardPopup/ok");
    Tap("StoreUI/40111/reward");
    Shot("store-details");
    Tap("StoreUI/specialTab");
    Tap("StoreUI/10202/extra");
    // Only brings the row into view; the position it returns is not tapped, so nothing is bought.
    Reach("StoreUI/10061/buy");
    Shot("store-bundle-contents");
    ShopAskPopup::Create(SortID::ITEM_BITE, 0, 5, SortID::JEWEL, 30, {});
    Shot("store-ask");
}

TEST_F(Tour, StoreOffers)
{
    StartInLobby([](server::Arranger& account) { account.ReachLevel(7); });
    ClosePopups();
    Tap("MainUI/starterPack");
    Shot("offers-starter");
    Back();

    // A made-up offer of 12 baits with the id 111 for 25 jewels, handed straight to the widget, so
    // no fish need be missed to raise it.
    const auto offer = ProductData{.productID = 400111,
                                   .A_SortID = int16_t(SortID::BANNER_BAIT_RARE),
                                   .A_Value_1 = 111,
                                   .A_Value_2 = 12,
                                   .BonusRate = -1,
                                   .buyLimit = 1,
                                   .limitTime = Store::Instance().MainStoreResetTime(),
                                   .CostSortID = SortID::JEWEL,
                                   .CostValue = "25",
                                   .nameKey = "0"};
    MainUI::Instance()->targetBaitInfo->Set(offer.Converted());
    Tap("MainUI/fold");
    Shot("offers-lobby");
    Tap("MainUI/baitOffer");
    Shot("offers-bait");
    Back();
    EnterFromBanner("champ");
    Shot("offers-championship");
}

TEST_F(Tour, StorePassGreeting)
{
    StartInLobby();
    // A plain tap, because EnterFromBanner would close the greeting this picture is for.
    Tap("MainUI/pass");
    Shot("pass-greeting", 1.5f);
}

TEST_F(Tour, StorePass)
{
    StartInLobby([](server::Arranger& account) {
        FillPurse(account);
        GivePearls(account, 330);
    });
    // Set before the pass opens, so that the daily tab shows quests with progress.
    SeasonPass::Instance().MyPassQuestDaily().at(1)->SetQuestCount(8);
    SeasonPass::Instance().MyPassQuestDaily().at(0)->SetQuestCount(3);
    Tap("MainUI/pass");
    Tap("SeasonPassUI/levels/002/free");
    TakeReward();
    Shot("pass-track");
    Reach("SeasonPassUI/levels/030/bonus");
    Shot("pass-top");
    Tap("SeasonPassUI/dailyTab");
    Shot("pass-daily");
    Tap("SeasonPassUI/seasonTab");
    Tap("SeasonPassUI/pointTier");
    Shot("pass-season");
    Tap("SeasonPassUI/premium");
    Shot("pass-premium");
}

} // namespace tw
