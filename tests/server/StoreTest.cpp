/*
 * Checks the shop, from the consistency of its catalogue to prices, limits, deadlines and free
 * rewards. The helpers of Store turn a product id into an order and pick single offers or waiting
 * packs out of the replies. Arrange changes the account directly, without a request, and setting
 * `now` lets offers and periods run out. The tests then compare what a list shows with what a
 * purchase charges, delivers or refuses.
 */
#include "core/text/LocalizationCsv.h"
#include "server/ServerTest.h"
#include "server/store/Shop.h"

namespace tw::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int32_t FREE_JEWELS = 20000;
constexpr int32_t JEWELS_FOR_GOLD = 20002;
// Packs and boxes sold per fishery add the fishery's number to this id: BAIT_PACK + 100 is 30101,
// the pack of fishery 100.
constexpr int32_t BAIT_PACK = 30001;
constexpr int32_t BIG_BAIT_PACK = 30002;
constexpr int32_t TEN_TACKLE_BOXES = 40002;
constexpr int32_t WEIGHT_BOOSTER = 50001;
constexpr int32_t RIVAL_GOLD = 80001;
constexpr int32_t STARTER_PACK = 220100;
constexpr int BAIT_TAB = 3;

class Store : public ServerTest {
protected:
    static Json Order(int32_t productID, int32_t count = 1)
    {
        return {{"productID", productID}, {"purchaseToken", "-1"}, {"buyCnt", count}, {"bTest", false}};
    }

    // Buy fails the test when the order is refused; TryToBuy hands back the code instead.
    Json Buy(int32_t productID, int32_t count = 1) { return Ask(Packet::BUY_PRODUCT, Order(productID, count)); }
    int TryToBuy(int32_t productID, int32_t count = 1) { return Code(Packet::BUY_PRODUCT, Order(productID, count)); }

    // Null when the main list does not show the product, which is how the tests tell that it is
    // hidden.
    Json Listed(int32_t productID) { return EntryWith(Ask(Packet::PRODUCT_LIST)["storeList"], "productID", productID); }
    Json PackOffers() { return Ask(Packet::STARTER_PACKS, {{"fisheryID", 100}})["starterPackData"]; }
    Json WaitingPacks() { return Ask(Packet::CARDPACK_SYNC, {{"cardpackIDX", 0}})["cardPackData"]; }

    Json BaitOffer(uint16_t fishID, int misses)
    {
        return Ask(Packet::TARGET_BAIT_OFFER,
                   {{"fisheryID", 100}, {"fishID", fishID}, {"fishCnt", misses}})["baitStoreData"];
    }

    // Sets the balances rather than adding to them, so each call brings all three back to the same
    // million.
    void BeRich()
    {
        for (const SortID kind : {SortID::GOLD, SortID::JEWEL, SortID::RP}) Arrange().Set(kind, 1'000'000);
    }
};

bool Holds(const Product& product, bool (*isKind)(SortID))
{
    return std::ranges::any_of(product.slots, isKind, &RewardItemData::sortID);
}

TEST(Catalogue, HoldsOnlyWhatTheGameCanShowAndApply)
{
    const std::vector<Product> products = LoadCatalogue(Tables());
    const std::string texts = BuildLocalizationCsv();
    std::set<int32_t> ids;
    for (const Product& product : products) {
        SCOPED_TRACE(product.id);
        // `second` is false when the id was already in the set, so a duplicate fails here.
        EXPECT_TRUE(ids.insert(product.id).second);
        EXPECT_TRUE(product.tab >= 1 && product.tab <= 7 && product.currency != SortID::CASH);
        EXPECT_EQ(product.price > 0, product.IsPaid());
        // Only a paid product on the main shelf may be sold without a limit.
        EXPECT_TRUE(product.limit > 0 || (product.shelf == Shelf::MAIN && product.IsPaid()));
        // The line break and the comma around the key keep it from matching a part of a longer
        // key.
        EXPECT_TRUE(product.nameKey == "0" || texts.find('\n' + product.nameKey + ',') != std::string::npos);
        EXPECT_FALSE(Holds(product, IsCardPack) && Holds(product, IsRandomBox));
        // The filled slots come first, with no empty one between them.
        EXPECT_TRUE(std::ranges::is_partitioned(product.slots, [](const auto& slot) { return slot.amount > 0; }));
        for (const RewardItemData& slot : product.slots) {
            EXPECT_TRUE(slot.sortID != SortID::ROD && slot.sortID != SortID::LINE && slot.amount <= UINT16_MAX);
            if (!IsCardPack(slot.sortID)) continue;
            const ServerCardPackData* pack = Tables().GetCardpackData(slot.sortID);
            // A pack tied to one bait gives the pack's Total as its amount; any other card pack is
            // sold singly.
            EXPECT_TRUE(pack && slot.amount == (product.baitID != 0 ? pack->Total : 1));
        }
    }
}

TEST_F(Store, EveryTabIsStockedAndEverythingListedCanBeBoughtAtItsPrice)
{
    Arrange().OpenFishery(300);
    const Json main = Ask(Packet::PRODUCT_LIST);
    EXPECT_GT(main.Get<int64_t>("resetTime"), now);
    EXPECT_EQ(main["inappBuyCnt"], 0);

    std::set<int> tabs;
    // All three lists are fetched before the first purchase, so everything in them must still be
    // for sale after the purchases made along the way.
    for (const Json& list : {main["storeList"], Ask(Packet::RIVAL_STORE)["storeList"], PackOffers()}) {
        ASSERT_FALSE(list.Items().empty());
        for (const Json& product : list.Items()) {
            SCOPED_TRACE(product.Dump());
            // Refilled before each purchase, so that the price can be checked against the same
            // million and earlier purchases cannot leave too little for later ones.
            BeRich();
            const Json reply = Buy(product.Get<int32_t>("productID"));
            const auto currency = product.Get<SortID>("CostSortID");
            if (IsCurrency(currency) && reply["multiBox"].Items().empty())
                EXPECT_EQ(Holding(currency), 1'000'000 - product.Get<int>("CostValue"));
            // A SortID of 0 marks an empty slot. The reply must hold one item for each filled
            // slot, no more and no fewer.
            const auto filled = std::ranges::count_if(std::array{"A_SortID", "B_SortID", "C_SortID", "D_SortID"},
                                                      [&](const char* key) { return product.Get<int>(key) != 0; });
            EXPECT_THAT(reply["storeItem"].Items(), SizeIs(filled));
            EXPECT_EQ(reply["userRP"], Holding(SortID::RP));
            tabs.insert(product.Get<int>("TabID"));
        }
    }
    // No single list has to cover every tab; the seven are collected over all three.
    EXPECT_THAT(tabs, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Store, OnlyBattleItemsAreSoldByTheCountAndARefusalCostsNothing)
{
    const int price = Listed(WEIGHT_BOOSTER).Get<int>("CostValue");
    // One coin short of four boosters: an order of 4 fails on the balance, while 3 can be paid and
    // leave price - 1.
    Arrange().Set(SortID::GOLD, 4 * price - 1);
    // The order for 51 could not be paid for either, yet it answers NOT_FOR_SALE, so the count is
    // judged before the balance. BAIT_PACK + 200 belongs to a fishery this player has not opened,
    // and STARTER_PACK has not been offered to them yet.
    const std::tuple<int32_t, int32_t, int> refusals[] = {
        {WEIGHT_BOOSTER, 4, BALANCE_SHORT},       {WEIGHT_BOOSTER, 0, NOT_FOR_SALE},
        {WEIGHT_BOOSTER, -1, NOT_FOR_SALE},       {WEIGHT_BOOSTER, 51, NOT_FOR_SALE},
        {FREE_JEWELS, 2, NOT_FOR_SALE},           {12, 1, NOT_FOR_SALE},
        {BAIT_PACK + 200, 1, NOT_FOR_SALE},       {STARTER_PACK, 1, SALE_ENDED},
        {Product::TUTORIAL_LINE, 1, NOT_FOR_SALE}};
    for (const auto& [productID, count, code] : refusals)
        EXPECT_EQ(TryToBuy(productID, count), code) << productID << " x " << count;

    // Had a refusal above taken any gold, the rest after this purchase would not be price - 1.
    const Json reply = Buy(WEIGHT_BOOSTER, 3);
    EXPECT_EQ(reply["userGold"], price - 1);
    EXPECT_EQ(reply["weightItem"], 3);
    EXPECT_EQ(reply["storeItem"].Items()[0]["getWeightItem"], 3);
    EXPECT_EQ(reply["inappBuyCnt"], 1);
}

TEST_F(Store, LimitsAreEachPlayersOwnSurviveARestartAndEndWithTheirPeriod)
{
    // Without a data folder the account would not survive Restart. The switch also begins a new
    // account, so it has to come before BeRich.
    UseDataFolder();
    BeRich();
    for (int i = 0; i < 3; ++i) Buy(JEWELS_FOR_GOLD);
    for (int i = 0; i < 5; ++i) Buy(RIVAL_GOLD);
    Buy(FREE_JEWELS);
    Restart();
    EXPECT_EQ(Listed(JEWELS_FOR_GOLD)["buyCnt"], 3);
    EXPECT_EQ(TryToBuy(JEWELS_FOR_GOLD), SOLD_OUT);
    // Purchases are counted per account, so another player can still take an offer that `me` has
    // bought.
    Ask(Guest("another"), Packet::BUY_PRODUCT, Order(FREE_JEWELS));

    // The two stores end their periods at different times: this reset frees the jewels, while the
    // rival store's gold stays sold out until that store's own resetTime.
    now = Ask(Packet::PRODUCT_LIST).Get<int64_t>("resetTime");
    EXPECT_EQ(Listed(JEWELS_FOR_GOLD)["buyCnt"], 0);
    Buy(JEWELS_FOR_GOLD);
    EXPECT_EQ(TryToBuy(RIVAL_GOLD), SOLD_OUT);
    now = Ask(Packet::RIVAL_STORE).Get<int64_t>("resetTime");
    Buy(RIVAL_GOLD);
}

TEST_F(Store, AResentPurchaseIsChargedAndPaidOnce)
{
    // One body with one time, so the second post is an exact resend.
    const Json body = me.Body(Order(BAIT_PACK + 100), now);
    const Json first = Post(Packet::BUY_PRODUCT, body);
    EXPECT_EQ(Post(Packet::BUY_PRODUCT, body), first);
    // Compares the first reply with the balance after both posts, which a second charge would have
    // lowered.
    EXPECT_EQ(first["userGold"], Gold());
    const Json packs = WaitingPacks();
    ASSERT_THAT(packs.Items(), SizeIs(1));
    EXPECT_EQ(packs.Items()[0]["cardpackIDX"], first["storeItem"].Items()[0]["cardpackIDX"]);
}

TEST_F(Store, AListFromBeforeAFisheryOpenedStillBuysWhatItShows)
{
    BeRich();
    Arrange().OpenFishery(200);
    // Opening fishery 200 replaces the big pack of fishery 100 on the list, while the small pack
    // of 100 stays.
    EXPECT_TRUE(Listed(BIG_BAIT_PACK + 100).IsNull());
    EXPECT_EQ(Listed(BIG_BAIT_PACK + 200)["A_Value_1"], 200);
    EXPECT_EQ(Listed(BAIT_PACK + 100)["A_Value_1"], 100);
    // No longer listed, but a game that still shows the older list can buy it and gets cards of
    // fishery 100.
    Buy(BIG_BAIT_PACK + 100);
    EXPECT_EQ(WaitingPacks().Items()[0]["fisheryID"], 100);
}

TEST_F(Store, TheBaitsOfTheDayAreSoldOnlyOnTheirDay)
{
    BeRich();
    // For a bait sold by itself, A_Value_1 is the bait's id and A_Value_2 the amount on offer.
    const Json bait = EntryWith(Ask(Packet::PRODUCT_LIST)["storeList"], "A_SortID", SortID::BAIT);
    EXPECT_EQ(bait["TabID"], BAIT_TAB);
    const Json reply = Buy(bait.Get<int32_t>("productID"));
    const Json record = BaitRecord(bait.Get<uint16_t>("A_Value_1"));
    EXPECT_EQ(reply["storeItem"].Items()[0]["baitIDX"], record["baitIDX"]);
    EXPECT_EQ(record["amount"], bait.Get<int>("A_Value_2") - 1);

    // Send adds a millisecond before it posts, so the order arrives just after the limit.
    now = bait.Get<int64_t>("limitTime");
    EXPECT_EQ(TryToBuy(bait.Get<int32_t>("productID")), SALE_ENDED);
}

TEST_F(Store, TenTackleBoxesOpenAtOnceAndTheLastIsGradeAOrBetter)
{
    BeRich();
    const Json boxes = Buy(TEN_TACKLE_BOXES + 100)["multiBox"];
    const Json inventory = Ask(Packet::INVENTORY_SYNC);
    ASSERT_THAT(boxes.Items(), SizeIs(10));
    // A guest starts with one rod and one line, and each box adds one or the other: 2 + 10.
    EXPECT_EQ(inventory["rodData"].Items().size() + inventory["lineData"].Items().size(), 2u + 10);
    const Json& last = boxes.Items().back();
    // The last box may hold either kind, so the list and the id to read depend on which it is.
    // Higher ids are taken as better grades, and both kinds must reach 103.
    const bool isRod = last.Get<SortID>("sortID") == SortID::ROD;
    EXPECT_GE(last[isRod ? "rodData" : "lineData"].Items()[0].Get<int>(isRod ? "RodID" : "LineID"), 103);
}

TEST_F(Store, AdvertsAreRemovedOnceAndForGood)
{
    BeRich();
    EXPECT_EQ(Buy(FREE_JEWELS)["adFree"], 0);
    EXPECT_EQ(Buy(Product::AD_REMOVAL)["adFree"], 1);
    // The purchase still counts after 40 days, unlike the products whose limits start again with a
    // new period.
    now += 40 * DAY_MS;
    EXPECT_EQ(LogIn()["adFree"], 1);
    EXPECT_EQ(Listed(Product::AD_REMOVAL)["buyCnt"], 1);
    EXPECT_EQ(TryToBuy(Product::AD_REMOVAL), SOLD_OUT);
}

TEST_F(Store, TheTutorialsLineIsSoldOnceWhicheverRequestArrivesFirst)
{
    // At 501 the line is still on the list. At 601 the guide has already been saved as past it and
    // the line is hidden, but the order must go through all the same.
    for (const int savedStep : {501, 601}) {
        SCOPED_TRACE(savedStep);
        // The line is sold once per account, so each round needs a new guest.
        me = Guest("device " + std::to_string(savedStep));
        Arrange().SetGuideStep(savedStep);
        // With no gold at all, a purchase that succeeds shows that the line costs none.
        Arrange().Set(SortID::GOLD, 0);
        EXPECT_EQ(Listed(Product::TUTORIAL_LINE).IsNull(), savedStep == 601);

        EXPECT_EQ(Buy(Product::TUTORIAL_LINE)["multiBox"].Items()[0]["lineData"].Items()[0]["LineID"], 102);
        EXPECT_EQ(TryToBuy(Product::TUTORIAL_LINE), SOLD_OUT);
        // The purchase itself moves the guide from 501 to 601, and leaves it there when it was
        // already at 601.
        EXPECT_EQ(LogIn()["guideStep"], 601);
        EXPECT_THAT(Ask(Packet::INVENTORY_SYNC)["lineData"].Items(), SizeIs(2));
        EXPECT_TRUE(Listed(Product::TUTORIAL_LINE).IsNull());
    }
}

TEST_F(Store, APackOfferKeepsItsDeadlineAndReturnsUntilItIsBought)
{
    BeRich();
    const Json offers = PackOffers();
    const auto deadline = EntryWith(offers, "productID", STARTER_PACK).Get<int64_t>("limitTime");
    EXPECT_TRUE(deadline > now && deadline < now + DAY_MS);
    now += HOUR_MS;
    // Asking again must not push the deadline back, so the whole list has to be unchanged an hour
    // later.
    EXPECT_EQ(PackOffers(), offers);

    now = deadline;
    EXPECT_EQ(TryToBuy(STARTER_PACK), SALE_ENDED);
    EXPECT_THAT(PackOffers().Items(), IsEmpty());

    // An offer that ran out unbought comes back after this rest, counted here from its deadline.
    now += Balance::PACK_OFFER_REST_MS;
    EXPECT_THAT(PackOffers().Items(), SizeIs(2));
    Buy(STARTER_PACK);
    EXPECT_EQ(TryToBuy(STARTER_PACK), SOLD_OUT);
    now += 10 * DAY_MS;
    // The pack that was bought stays away; only the other one returns.
    EXPECT_THAT(PackOffers().Items(), SizeIs(1));
    // Fishery 200 is not open to this player, so its offers are refused.
    EXPECT_EQ(Code(Packet::STARTER_PACKS, {{"fisheryID", 200}}), REFUSED);
}

TEST_F(Store, TheQuestFishsBaitIsOfferedAfterEnoughMissesAndComesAsOnePack)
{
    BeRich();
    Arrange().SetMainQuest(1004);
    const uint16_t fishID = Tables().GetMainQuestData(1004)->fishID();
    // The offer needs 8 misses of the current quest's fish: 7 are too few, and 8 of another
    // species do not count.
    EXPECT_TRUE(BaitOffer(fishID, 7).IsNull());
    EXPECT_TRUE(BaitOffer(1, 8).IsNull());

    const Json expired = BaitOffer(fishID, 8);
    // Zeros report no misses and just ask for the offer that stands, which must come back
    // unchanged.
    EXPECT_EQ(BaitOffer(0, 0), expired);
    now = expired.Get<int64_t>("limitTime");
    EXPECT_TRUE(BaitOffer(0, 0).IsNull());
    EXPECT_EQ(TryToBuy(expired.Get<int32_t>("productID")), SALE_ENDED);

    // After the first offer has expired, a report of 9 misses brings a new one. Once that is
    // bought, a report of 10 brings none.
    Buy(BaitOffer(fishID, 9).Get<int32_t>("productID"));
    EXPECT_TRUE(BaitOffer(fishID, 10).IsNull());
    const Json packs = WaitingPacks();
    ASSERT_THAT(packs.Items(), SizeIs(1));
    EXPECT_EQ(Tables().GetBaitDataByID(packs.Items()[0].Get<uint16_t>("baitID"))->FishID, fishID);
}

TEST_F(Store, AChampionshipOffersOneOfItsFishsBaitsOnce)
{
    BeRich();
    const Json championship = Ask(Packet::CHAMP_INFO);
    const Json& offer = championship["baitStoreData"];
    EXPECT_EQ(offer["limitTime"], championship["endTime"]);
    const Json fishID = Tables().GetBaitDataByID(offer.Get<uint16_t>("A_Value_1"))->FishID;
    // The championship names its fish in several members that begin with "fishID", so each of them
    // is compared with the bait's species.
    EXPECT_TRUE(std::ranges::any_of(
        championship.Members(), [&](const auto& key) { return key.key.starts_with("fishID") && key.value == fishID; }));

    Buy(offer.Get<int32_t>("productID"));
    EXPECT_EQ(Ask(Packet::CHAMP_INFO)["baitStoreData"]["buyCnt"], 1);
    EXPECT_EQ(TryToBuy(offer.Get<int32_t>("productID")), SOLD_OUT);
}

TEST_F(Store, FreeRewardsHaveACooldownAndADailyLimit)
{
    struct Case {
        Endpoint endpoint;
        std::string prefix;
        const char* list;
        int limit;
    };
    for (const Case& test : {Case{Packet::FREE_CARDPACK, "freeBait", "cardPackData", Balance::FREE_PACKS_A_DAY},
                             Case{Packet::FREE_GACHA, "freeRP", "multiBox", Balance::FREE_BOXES_A_DAY}}) {
        SCOPED_TRACE(test.prefix);
        Json reply;
        for (int taken = 1; taken <= test.limit; ++taken) {
            reply = Ask(test.endpoint, {{"cardpackIDX", 0}});
            EXPECT_EQ(reply[test.prefix + "Cnt"], taken);
            EXPECT_THAT(reply[test.list].Items(), SizeIs(1));
            EXPECT_EQ(Code(test.endpoint), 2);
            // Moves the clock to the end of the cooldown. The refusal after the loop therefore
            // comes from the daily limit and not from waiting too little.
            now = reply.Get<int64_t>(test.prefix + "Time");
        }
        EXPECT_EQ(Code(test.endpoint), 2);
        // From the reset on, the count starts again at 1.
        now = reply.Get<int64_t>(test.prefix + "ResetTime");
        EXPECT_EQ(Ask(test.endpoint)[test.prefix + "Cnt"], 1);
    }
}

} // namespace
} // namespace tw::server
