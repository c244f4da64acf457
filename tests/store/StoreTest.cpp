/*
 * Buys through the store and the offers around it, and checks the popups, the client's purse and
 * goods, and the requests sent to the server. Products are addressed by their number in the widget
 * path. Most tests fill the purse to 20000 gold and 3000 jewels, so the sums they expect follow
 * from the prices; others start poor to be sent to the store and back. Scripted answers and a
 * faked network stand for refusals and lost replies, and skipped time ends offers and countdowns.
 */
#include "player/store/Store.h"

#include "data/GameManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "player/ads/AdsManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "store/StoreSteps.h"
#include "store/offers/BannerBaitInfo.h"
#include "store/shop/StoreProductListItem.h"

namespace tw {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Play, TheStepperBuysThreeBoostersAndARefilledRowStartsAtOne)
{
    StartInLobby(FillPurse);
    const int64_t held = Account().Holding(SortID::ITEM_WEIGHT);
    OpenMenu(MenuID::STORE, "EXPITEM");
    // The minus at one has no effect, so the two pluses lead to three: 3 × 150 = 450.
    for (const std::string step : {"minus", "plus", "plus"}) Tap("StoreUI/50001/" + step);
    EXPECT_EQ(TextOf("StoreUI/50001/buy"), "450");
    Tap("StoreUI/50001/buy");
    TakeReward();
    EXPECT_EQ(Account().Holding(SortID::ITEM_WEIGHT), held + 3);
    EXPECT_EQ(UserData::Instance().Gold(), 20000 - 450);

    const auto product =
        FindFirst(Store::Instance().MainStoreList(), [](auto& each) { return each.productID == 50001; });
    // Filling the same row again must forget the three chosen before; one plus then makes two, 300
    // gold.
    Find<StoreProductListItem>("StoreUI/50001").Set(product);
    EXPECT_EQ(TextOf("StoreUI/50001/amountText"), "×1");
    Tap("StoreUI/50001/plus");
    EXPECT_EQ(TextOf("StoreUI/50001/buy"), "300");

    // Changes the product in the store's own list, which the row shares. The second tap shows that
    // the row still answers after the message is closed, and the count of one request is the
    // booster purchase above.
    product->CostSortID = SortID::CASH;
    for (int tap = 0; tap < 2; ++tap) {
        Tap("StoreUI/50001/buy");
        EXPECT_THAT(TextsIn("PopupComponent"), Contains(Localization::Get("pop_notyet")));
        Back();
    }
    EXPECT_THAT(Sent(Packet::BUY_PRODUCT), SizeIs(1));
}

TEST_F(Play, ALimitedProductSellsOutAndALostReplyIsChargedOnce)
{
    StartInLobby(FillPurse);
    OpenMenu(MenuID::STORE, "JEWEL");
    EXPECT_EQ(TextOf("StoreUI/20004/stockText"), "2 left");
    EXPECT_FALSE(IsShowing("StoreUI/20000/priceIcon"));
    EXPECT_FALSE(IsShowing("StoreUI/20001/priceIcon"));

    // Loses the reply to the first purchase only. The exchange returns the old value while setting
    // the flag, and it runs only for BUY_PRODUCT, so other traffic does not use up the loss.
    network = [lost = false](Endpoint endpoint) mutable {
        return endpoint == Packet::BUY_PRODUCT && !std::exchange(lost, true) ? Fate::REPLY_LOST : Fate::DELIVERED;
    };
    for (int purchase = 0; purchase < 2; ++purchase) {
        EXPECT_FALSE(IsShowing("StoreUI/20004/soldOut"));
        Tap("StoreUI/20004/buy");
        TakeReward();
    }
    EXPECT_TRUE(IsShowing("StoreUI/20004/soldOut"));

    Restart();
    // Two purchases took 16000 of the 20000, 8000 each; a repeated request that was charged again
    // would not leave 4000.
    EXPECT_EQ(UserData::Instance().Gold(), 4000);
    OpenMenu(MenuID::STORE, "JEWEL");
    WaitFor("StoreUI/20004/soldOut");
}

TEST_F(Play, BoxesAndPacksOpenTheirOwnPopups)
{
    StartInLobby(FillPurse);
    // Rods and lines are counted together because the box may yield either.
    const auto gearCount = [] {
        return Inventory::Instance().MyRods().size() + Inventory::Instance().MyLines().size();
    };
    const size_t before = gearCount();
    OpenMenu(MenuID::STORE, "CARDPACK");
    Tap("StoreUI/40101/buy");
    // Pressed while the box is still opening; the reward must come up all the same.
    Back();
    TakeReward("TackleBoxRewardPopup");
    EXPECT_EQ(gearCount(), before + 1);

    Tap("StoreUI/40104/buy");
    Wait(3);
    EXPECT_THAT(FindAll("GachaRewardPopup/GachaRewardListItem"), SizeIs(10));
    TakeReward("GachaRewardPopup");

    Tap("StoreUI/40111/buy");
    TakeReward();
    WaitFor("CardpackOpenPopup");
}

TEST_F(Play, APurchaseListsNoPearlsAmongItsGoods)
{
    StartInLobby(FillPurse);
    OpenMenu(MenuID::STORE, "EXPITEM");
    // Two goods are granted, 40 pearls and 7 of the weight item, and the popup may list only the
    // 7.
    const Json granted{{"getPearl", 40}, {"getWeightItem", 7}};
    AnswerNext(Packet::BUY_PRODUCT, {{"ret", 1}, {"userGold", 19850}, {"storeItem", std::vector{granted}}});
    Tap("StoreUI/50001/buy");
    WaitFor("RewardPopup");
    EXPECT_THAT(TextsIn("RewardPopup/rewardLists"), ElementsAre("7"));
}

TEST_F(Play, AFailedResyncLeavesTheOldCatalogueUsable)
{
    StartInLobby();
    // A day later the catalogue is due again, but the answer is a refusal, so the tabs must go on
    // showing the products already loaded.
    SkipTime(MILLIS_PER_DAY);
    AnswerNext(Packet::PRODUCT_LIST, {{"ret", 2}});
    OpenMenu(MenuID::STORE, "GOLD");
    WaitFor("StoreUI/60002");
    Tap("StoreUI/energyTab");
    WaitFor("StoreUI/70000");
    Back();
    EXPECT_FALSE(IsShowing("StoreUI"));
}

TEST_F(Play, RunningShortLeadsToTheStoreAndBackToTheSamePopup)
{
    StartInLobby([](server::Arranger& account) {
        account.Set(SortID::JEWEL, 95);
        Store::Instance().SetStarterPackStoreShow(true);
    });
    Tap("BannerPackPopup/buy");
    Tap("PopupComponent/yesButton");
    Tap("StoreUI/20000/buy");
    TakeReward();
    // Leaves the store for the offer that sent the player there. It is still open, so buying goes
    // on from it without being opened again.
    Back();
    Tap("BannerPackPopup/buy");
    TakeReward();
    WaitFor("CardpackOpenPopup");
    EXPECT_FALSE(IsShowing("MainUI/starterPack"));
    EXPECT_THAT(Store::Instance().BannerPackStore(), SizeIs(1));
}

TEST_F(Play, GoldBoughtForAnUpgradeServesInThePopupThatWasLeft)
{
    constexpr uint16_t BAIT = 102;
    StartInLobby([](server::Arranger& account) {
        account.Give(SortID::BAIT, 3, BAIT);
        account.EquipBait(BAIT);
        account.Set(SortID::GOLD, 0);
    });
    Tap("MainUI/quickBait/upgrade");
    Tap("BaitUpgradePopup/upgrade");
    Tap("PopupComponent/yesButton");
    Tap("StoreUI/60002/buy");
    TakeReward();
    Back();
    Tap("BaitUpgradePopup/upgrade");
    WaitUntil([] { return Inventory::Instance().GetBaitByID(BAIT)->Level() == 2; }, "the upgrade");
}

TEST_F(Play, TheLegendPackOffersItselfOnceAndItsBannerEndsWithIt)
{
    StartInLobby([](server::Arranger& account) { account.ReachLevel(2); });
    ClosePopups();
    // The pack is switched on after the lobby's own popups are closed and the check is called by
    // hand, so the popup seen is the one it raised.
    Store::SetSpecialPackShow(true);
    MainUI::Instance()->CheckAutoPopup();
    EXPECT_EQ(TextOf("BannerPackPopup/subtitleText"), "Legend pack");
    Back();
    EXPECT_FALSE(IsShowing("BannerPackPopup"));

    SkipTime(MILLIS_PER_DAY);
    WaitUntilGone("MainUI/legendPack");
    // Setting the mode must not bring back a banner whose time has run out.
    MainUI::Instance()->SetGameMode(GameMode::PVE);
    EXPECT_FALSE(IsShowing("MainUI/legendPack"));
}

TEST_F(Play, AnAdvertPaysOnlyWhenWatchedAndNoneShowsOnceRemoved)
{
    StartInLobby(FillPurse);
    OpenMenu(MenuID::STORE, "GOLD");
    Tap("StoreUI/60001/buy");
    Tap("AdvertScreen/close");
    EXPECT_THAT(Sent(Packet::BUY_PRODUCT), IsEmpty());
    Wait(2);
    Tap("StoreUI/60001/buy");
    WatchAdvert();
    TakeReward();
    // One watched advert pays 800 on top of the 20000; the one closed early sent no purchase at
    // all.
    EXPECT_EQ(UserData::Instance().Gold(), 20800);

    Tap("StoreUI/specialTab");
    Tap("StoreUI/10061/buy");
    WaitFor("RewardPopup");
    EXPECT_TRUE(AdsManager::Instance().AdFree());

    Restart();
    const int64_t gold = UserData::Instance().Gold();
    OpenMenu(MenuID::STORE, "GOLD");
    Tap("StoreUI/60001/buy");
    EXPECT_FALSE(IsShowing("AdvertScreen"));
    EXPECT_EQ(UserData::Instance().Gold(), gold + 800);
}

TEST_F(Play, MissingTheQuestFishBringsAnOfferOfItsBaitUntilThatRunsOut)
{
    StartInLobby();
    const auto quests = GameManager::ServerGD().GetMainQuestDataOnFishery(100);
    // Takes a copy of the first quest that asks for a species whose bait the player has at level
    // 0, so it stays valid across the restart. The search result is dereferenced unchecked: such a
    // quest must exist in the table.
    const ServerQuestMainData quest = **std::ranges::find_if(quests, [](const ServerQuestMainData* row) {
        return row->AsksForSpecies() && Inventory::Instance().GetBaitByFishID(row->fishID())->Level() == 0;
    });
    Account().SetMainQuest(quest.questID());
    Restart();

    const size_t asked = Sent(Packet::TARGET_BAIT_OFFER).size();
    const auto land = [](int count, uint16_t fishID) {
        for (int i = 0; i < count; ++i) MainUI::Instance()->targetBaitInfo->CheckTargetBait(fishID);
        Wait(1);
    };
    // Twenty of the wanted fish bring no offer, and neither do seven others. Thirteen more make 7
    // + 13 = 20 misses, and the offer is there.
    land(20, quest.fishID());
    land(7, quest.fishID() + 1);
    EXPECT_THAT(Sent(Packet::TARGET_BAIT_OFFER), SizeIs(asked));
    land(13, quest.fishID() + 1);
    WaitFor("MainUI/baitOffer");

    SkipTime(MILLIS_PER_HOUR);
    WaitUntilGone("MainUI/baitOffer");
}

TEST_F(Play, TheChampionshipsBaitOfferIsBoughtOnce)
{
    StartInLobby([](server::Arranger& account) {
        FillPurse(account);
        account.ReachLevel(2);
    });
    ClosePopups();
    EnterFromBanner("champ");
    Tap("ChampUI/BannerBaitInfo");
    Tap("BannerBaitPopup/buy");
    TakeReward();
    WaitFor("CardpackOpenPopup");
    EXPECT_FALSE(IsShowing("ChampUI/BannerBaitInfo"));

    Restart();
    ClosePopups();
    Tap("MainUI/champ");
    // Waits for the screen to be up, since the offer would also be absent before it opened.
    WaitFor("ChampUI/footer");
    EXPECT_FALSE(IsShowing("ChampUI/BannerBaitInfo"));
}

TEST_F(Play, TheFreeBoxCountsDownAndComesBack)
{
    StartInLobby();
    Wait(2);
    Tap("MainUI/freeBox");
    WatchAdvert();
    TakeReward("GachaRewardPopup");
    EXPECT_FALSE(IsShowing("MainUI/freeBox/freeGachaDot"));
    Tap("MainUI/freeBox");
    EXPECT_FALSE(IsShowing("AdvertScreen"));

    // Skips exactly to the moment the box is due, which must already count as free.
    SkipTime(UserData::Instance().FreeGachaTime() - UtcTime::NowMillis());
    WaitFor("MainUI/freeBox/titleGO");

    Tap("MainUI/freePack");
    WatchAdvert();
    WaitFor("CardpackOpenPopup");
}

// A tall window leaves its spare room below the cards, not between them and their tabs, and the marks that stand
// out above a card are not cut off.
TEST_F(Play, TheCardsOfTheStoreStandUnderItsTabs)
{
    StartInLobby();
    OpenMenu(MenuID::STORE, "CARDPACK");
    for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
        Canvas::SetScreenSize(screen);
        Wait(0.5f);
        const Widget& card = *FindAll("StoreUI/StoreProductListItem").at(0)->Get<Widget>();
        // The y axis points up, so this is the gap from the lower edge of the tabs to the upper
        // edge of the first card.
        const float band = Find<Widget>("StoreUI/tabs").CanvasBounds().min.y - card.CanvasBounds().max.y;
        EXPECT_LT(band, 24) << "at " << screen.x << "x" << screen.y;
        const Rect shelf = FindAll("StoreUI/shelf").at(0)->Get<Widget>()->CanvasBounds();
        for (const Node* mark : FindAll("StoreUI/bestGO"))
            EXPECT_LE(mark->Get<Widget>()->CanvasBounds().max.y, shelf.max.y) << "a mark cut off at " << screen.x;
    }
}

} // namespace tw
