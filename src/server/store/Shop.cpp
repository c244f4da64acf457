/*
 * Decides what a player may see and buy from the catalogue, and counts what they have bought. Both
 * rest on the account's Purchases section, where a product has at most one Sale with an end time
 * and a count. Once that time has passed the count no longer matters, so limits reset without any
 * clean-up. Listing a shelf opens no sale, while making an offer opens one at once. Sell then
 * demands that running sale for an offer, but opens the sale itself for other products.
 */
#include "server/store/Shop.h"

#include "server/Balance.h"
#include "server/Content.h"
#include "server/Lists.h"
#include "server/account/Fisheries.h"
#include "server/account/Perks.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"

namespace tw::server {

namespace {

// Holds for products whose first slot is an experience item; Sell takes the others one at a time.
constexpr int32_t MAX_ITEMS_AT_ONCE = 50;

/// A stretch of time in which a product's limit holds.
struct Sale {
    int32_t productID = 0;
    // Exclusive: the sale runs while the time is below this.
    int64_t endTime = 0;
    int32_t bought = 0;

    TW_JSON_FIELDS(productID, endTime, bought)
};

/// Holds each product's latest sale, so it never outgrows the catalogue.
struct Purchases {
    static constexpr std::string_view SECTION = "purchases";

    std::vector<Sale> sales;
    // Grows by one for each paid call of Sell, whatever its count: ten items bought at once add 1.
    // It does not reset with the sales.
    int32_t paid = 0;

    TW_JSON_FIELDS(sales, paid)
};

const std::vector<Product>& Catalogue(Account& account)
{
    return account.world.content.Products();
}

// The sale may have ended, and is null if there was none. The pointer goes into the vector, so it
// must not be used after OpenSale has removed or added a sale.
Sale* LatestSale(Account& account, const Product& product)
{
    return FindBy(account.State<Purchases>().sales, &Sale::productID, product.id);
}

Sale* RunningSale(Account& account, const Product& product)
{
    Sale* sale = LatestSale(account, product);
    return sale && account.world.now < sale->endTime ? sale : nullptr;
}

/// The running sale, or else a new one until `endTime`.
Sale& OpenSale(Account& account, const Product& product, int64_t endTime)
{
    // A running sale keeps its end time and count, so making the same offer again does not prolong
    // it.
    if (Sale* running = RunningSale(account, product)) return *running;
    auto& sales = account.State<Purchases>().sales;
    // The ended sale is removed and the new one goes to the back, which keeps one sale to a
    // product and the list in order of opening.
    std::erase_if(sales, [&](const Sale& sale) { return sale.productID == product.id; });
    return sales.emplace_back(Sale{product.id, endTime});
}

/// An offer is sold only once it has been made to the player.
bool IsOffer(const Product& product)
{
    return product.shelf == Shelf::PACK_OFFER || product.shelf == Shelf::TARGET_BAIT ||
           product.shelf == Shelf::CHAMP_BAIT;
}

int32_t Bought(Account& account, const Product& product)
{
    // These two are owned for good, so their own flags serve as the count, which no reset brings
    // back to 0.
    if (product.id == Product::AD_REMOVAL) return account.State<Perks>().adFree;
    if (product.id == Product::TUTORIAL_LINE) return account.State<Tutorial>().hasLine;
    const Sale* sale = RunningSale(account, product);
    return sale ? sale->bought : 0;
}

bool IsBaitOfTheDay(const World& world, const Product& product)
{
    const auto fishes = world.tables.GetFishesOnFishery(product.fisheryID, product.rarity);
    // The day number walks through the fishery's fishes of this rarity: with 5 fishes, day 20003
    // gives index 3. There must be at least one such fish, as the day is divided by their number.
    const ServerFishData* fish = fishes.at(static_cast<size_t>(world.Today()) % fishes.size());
    return world.tables.GetBaitDataByID(product.baitID)->FishID == fish->FishID;
}

bool IsShown(Account& account, const Product& product)
{
    const bool isNewest = product.fisheryID == OpenFisheries(account).back().id;
    switch (product.scope) {
    case ProductScope::NEWEST: return isNewest;
    case ProductScope::DAILY_BAIT: return isNewest && IsBaitOfTheDay(account.world, product);
    case ProductScope::EACH: return FindFishery(account, product.fisheryID) != nullptr;
    default: return product.id != Product::TUTORIAL_LINE || account.State<Tutorial>().ListsLine();
    }
}

/// Wider than IsShown: the game keeps its list when a new fishery opens, so the older ones' products stay valid.
Sale& RequireSale(Account& account, const Product& product)
{
    // An offer is not opened here, so one that was never made, or has run out, is refused.
    if (IsOffer(product)) return Require(RunningSale(account, product), SALE_ENDED);
    // A fisheryID of 0 ties the product to no fishery.
    Require(product.fisheryID == 0 || FindFishery(account, product.fisheryID), NOT_FOR_SALE);
    // A list fetched yesterday can still name yesterday's bait, which is refused here.
    Require(product.scope != ProductScope::DAILY_BAIT || IsBaitOfTheDay(account.world, product), SALE_ENDED);
    return OpenSale(account, product, ShelfResetTime(account.world, product.shelf));
}

const Product* FindBaitOffer(Account& account, Shelf shelf, uint16_t baitID)
{
    for (const Product& product : Catalogue(account))
        if (product.shelf == shelf && product.baitID == baitID) return &product;
    return nullptr;
}

Json OfferRecord(const Product& product, const Sale& sale)
{
    return ProductRecord(product, sale.bought, sale.endTime);
}

} // namespace

Json ShelfRecords(Account& account, Shelf shelf)
{
    Json records = Json::Array();
    for (const Product& product : Catalogue(account)) {
        if (product.shelf != shelf || !IsShown(account, product)) continue;
        // The other shelves' limits start again too, but their records carry no end time.
        const bool ends = shelf == Shelf::PREMIUM || product.scope == ProductScope::DAILY_BAIT;
        records.Add(ProductRecord(product, Bought(account, product),
                                  ends ? ShelfResetTime(account.world, shelf) : Product::NO_VALUE));
    }
    return records;
}

int64_t ShelfResetTime(const World& world, Shelf shelf)
{
    const Cycle cycle = shelf == Shelf::PREMIUM ? SEASONS : shelf == Shelf::RIVAL ? WEEKS : DAYS;
    return cycle.NextReset(world.now);
}

Json PackOfferRecords(Account& account, uint16_t fisheryID)
{
    const int64_t now = account.world.now;
    Json records = Json::Array();
    for (const Product& product : Catalogue(account)) {
        if (product.shelf != Shelf::PACK_OFFER || product.fisheryID != fisheryID) continue;
        const Sale* latest = LatestSale(account, product);
        // An ended offer stays away from its end time E until just before E + PACK_OFFER_REST_MS;
        // from then on the next request opens a new sale.
        const bool rests = latest && now >= latest->endTime && now < latest->endTime + Balance::PACK_OFFER_REST_MS;
        // A bought pack stays hidden after its sale has ended, because this skip also keeps
        // OpenSale from replacing the sale that holds the count.
        if (rests || (latest && latest->bought > 0)) continue;
        records.Add(OfferRecord(product, OpenSale(account, product, now + Balance::PACK_OFFER_MS)));
    }
    return records;
}

void OfferTargetBait(Account& account, uint16_t baitID)
{
    // A bait without such a product is passed over. One bought from a running offer is not offered
    // anew until that offer's time is up.
    if (const Product* product = FindBaitOffer(account, Shelf::TARGET_BAIT, baitID))
        OpenSale(account, *product, account.world.now + Balance::TARGET_BAIT_OFFER_MS);
}

Json TargetBaitRecord(Account& account, uint16_t fisheryID)
{
    Json record;
    // Sales are in the order in which they opened, so the newest offer wins.
    for (const Sale& sale : account.State<Purchases>().sales) {
        const Product* product = FindBy(Catalogue(account), &Product::id, sale.productID);
        if (!product || product->shelf != Shelf::TARGET_BAIT || product->fisheryID != fisheryID) continue;
        // A bought offer is left out, though its sale still runs.
        if (account.world.now < sale.endTime && sale.bought == 0) record = OfferRecord(*product, sale);
    }
    return record;
}

Json ChampBaitOffer(Account& account, uint16_t baitID, int64_t endTime)
{
    const Product* product = FindBaitOffer(account, Shelf::CHAMP_BAIT, baitID);
    // Without a matching product the caller gets the record of an empty product, not null as from
    // TargetBaitRecord.
    return product ? OfferRecord(*product, OpenSale(account, *product, endTime))
                   : ProductRecord({}, 0, Product::NO_VALUE);
}

void Sell(Account& account, const Product& product, int32_t count)
{
    Require(count >= 1 && count <= (IsExpItem(product.slots[0].sortID) ? MAX_ITEMS_AT_ONCE : 1), NOT_FOR_SALE);
    Sale& sale = RequireSale(account, product);
    // A limit of 0 means none. With a limit of 5 and 3 bought, a count of 2 passes and 3 is
    // refused. This must come before the count is raised, or the purchase would be counted twice.
    Require(product.limit == 0 || Bought(account, product) + count <= product.limit, SOLD_OUT);
    sale.bought += count;

    if (product.IsPaid()) {
        // Widened before the multiplication, so that a high price times the count cannot overflow
        // 32 bits.
        Charge(account, product.currency, int64_t{product.price} * count, BALANCE_SHORT);
        ++account.State<Purchases>().paid;
    }
    if (product.id == Product::AD_REMOVAL) account.State<Perks>().adFree = true;
    if (product.id == Product::TUTORIAL_LINE) {
        Require(account.State<Tutorial>().CanBuyLine(), NOT_FOR_SALE);
        account.State<Tutorial>().NoteLineBought();
    }
}

int32_t PaidPurchases(Account& account)
{
    return account.State<Purchases>().paid;
}

} // namespace tw::server
