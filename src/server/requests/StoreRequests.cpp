// The stores, their offers, and the free rewards for watching an advert.

#include "server/Balance.h"
#include "server/Content.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Grants.h"
#include "server/account/Perks.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"
#include "server/store/Payout.h"
#include "server/store/Shop.h"

namespace tw::server {

namespace {

// Refuses a free pack or box that is still cooling down or has reached its daily limit.
constexpr int NO_FREE_REWARD = 2;

Json ListProducts(Account& account, const Request&)
{
    return {{"resetTime", ShelfResetTime(account.world, Shelf::MAIN)},
            {"inappBuyCnt", PaidPurchases(account)},
            {"storeList", ShelfRecords(account, Shelf::MAIN)}};
}

// The rival store also sends the player's RP, which the main list leaves out.
Json ListRivalProducts(Account& account, const Request&)
{
    return {{"myRP", Holding(account, SortID::RP)},
            {"resetTime", ShelfResetTime(account.world, Shelf::RIVAL)},
            {"storeList", ShelfRecords(account, Shelf::RIVAL)}};
}

Json BuyProduct(Account& account, const Request& request)
{
    const auto productID = request.Get<int32_t>("productID");
    const auto count = request.Get<int32_t>("buyCnt");
    // An unknown id gets the store's own refusal code, not the general one.
    const Product& product = Require(FindBy(account.world.content.Products(), &Product::id, productID), NOT_FOR_SALE);
    // The sale comes before the payout, so that a refused sale hands nothing out.
    Sell(account, product, count);

    // The slots are copied, because the product belongs to the content that all players share.
    // Each amount is then multiplied: a slot of 50 bought 3 times pays 150.
    auto slots = product.slots;
    for (RewardItemData& slot : slots) slot.amount *= count;
    const Payout payout = PaySlots(account, slots);

    // Read after both the sale and the payout, so the totals include the price and the goods.
    Json reply = Totals(account);
    reply.Merge({{"inappBuyCnt", PaidPurchases(account)},
                 {"adFree", int{account.State<Perks>().adFree}},
                 {"storeItem", payout.items},
                 {"multiBox", payout.boxes}});
    return reply;
}

Json ListPackOffers(Account& account, const Request& request)
{
    // The fishery must be one that FindFishery finds for this account; any other is refused.
    const Fishery& fishery = Require(FindFishery(account, request.Get<uint16_t>("fisheryID")));
    return {{"starterPackData", PackOfferRecords(account, fishery.id)}};
}

// True when the fishery's current main quest is to catch this very species. The type test takes
// the whole range of enum values from MAIN_CATCHFISH_ID to MAIN_CATCHFISH_ID_STAR, so it depends
// on their order. A missing quest gives false.
bool QuestAsksFor(Account& account, const Fishery& fishery, uint16_t fishID)
{
    const ServerQuestMainData* quest = account.tables.GetMainQuestData(fishery.questID);
    return quest && quest->questType() >= QuestTypeID::MAIN_CATCHFISH_ID &&
           quest->questType() <= QuestTypeID::MAIN_CATCHFISH_ID_STAR && quest->fishID() == fishID;
}

// Fish 0 only asks for the running offer.
Json ShowTargetBait(Account& account, const Request& request)
{
    const Fishery& fishery = Require(FindFishery(account, request.Get<uint16_t>("fisheryID")));
    const auto fishID = request.Get<uint16_t>("fishID");
    // The game reports the number of misses itself. An offer is made only from TARGET_BAIT_MISSES
    // on, for a fish that the quest wants and whose bait is still locked; otherwise the reply
    // shows whatever offer the fishery already has.
    if (request.Get<int32_t>("fishCnt") >= Balance::TARGET_BAIT_MISSES && QuestAsksFor(account, fishery, fishID)) {
        const ServerBaitData& bait = Require(FindBaitRowOfFish(account.tables, fishID));
        if (!IsBaitUnlocked(account, bait)) OfferTargetBait(account, bait.BaitID);
    }
    return {{"baitStoreData", TargetBaitRecord(account, fishery.id)}};
}

// Checks and uses up one free reward, for packs and boxes alike; callers must call it before they
// grant anything. With a limit of 3 and a cooldown of 600 ms, a second reward taken at time 1000
// stores a ready time of 1600 and a count of 2. The next is allowed from exactly 1600, and a
// fourth on that day is refused.
void TakeFreeOffer(const World& world, FreeOffer& offer, int32_t dailyLimit, int64_t cooldown)
{
    const int32_t taken = offer.CountOn(world.Today());
    Require(world.now >= offer.readyTime && taken < dailyLimit, NO_FREE_REWARD);
    offer = {world.now + cooldown, world.Today(), taken + 1};
}

Json TakeFreePack(Account& account, const Request&)
{
    TakeFreeOffer(account.world, account.State<Perks>().freePack, Balance::FREE_PACKS_A_DAY,
                  Balance::FREE_PACK_COOLDOWN_MS);
    Grant(account, {SortID::PACK_BAIT_FREE, ANY_FISHERY, 1});
    Json reply = PerkKeys(account);
    // Relies on Grant having put the new pack at the end of the queue.
    reply["cardPackData"].Add(PackRecord(account.State<PackQueue>().packs.back()));
    return reply;
}

Json TakeFreeBox(Account& account, const Request&)
{
    TakeFreeOffer(account.world, account.State<Perks>().freeBox, Balance::FREE_BOXES_A_DAY,
                  Balance::FREE_BOX_COOLDOWN_MS);
    const RewardItemData box{SortID::GACHA_BOX_NORMAL, ANY_FISHERY, 1};
    // PaySlots takes a run of slots, so the single box is passed as a run of one. The totals are
    // merged afterwards and so include what the box held.
    Json reply{{"multiBox", PaySlots(account, {&box, 1}).boxes}};
    reply.Merge(Totals(account));
    reply.Merge(PerkKeys(account));
    return reply;
}

} // namespace

Routes StoreRoutes()
{
    return {{Packet::PRODUCT_LIST, ListProducts},
            {Packet::RIVAL_STORE, ListRivalProducts},
            {Packet::BUY_PRODUCT, BuyProduct},
            {Packet::STARTER_PACKS, ListPackOffers},
            {Packet::TARGET_BAIT_OFFER, ShowTargetBait},
            {Packet::FREE_CARDPACK, TakeFreePack},
            {Packet::FREE_GACHA, TakeFreeBox}};
}

} // namespace tw::server
