#include "server/account/Catches.h"
#include "server/account/Fisheries.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr uint8_t PALETTES = 8;

/// A sale that left some of its fish.
constexpr int PARTLY_SOLD = 3;

struct PaletteChoice {
    uint16_t fishtankAreaID = 0;
    uint8_t PaletteID = 0;

    TW_JSON_FIELDS(fishtankAreaID, PaletteID)
};

Json TankRecord(const Fishery& fishery)
{
    return {{"fishtankAreaID", fishery.id}, {"fishtankSize", fishery.tankSize}, {"PaletteID", fishery.palette}};
}

Json FishRecord(const ServerGameData& tables, const KeptFish& fish)
{
    return {{"fishtankIDX", fish.idx},      {"fishtankAreaID", fish.fisheryID},
            {"fishID", fish.fishID},        {"fishType", Require(tables.GetFishDataByID(fish.fishID)).FishType},
            {"fishPoint", fish.point},      {"fishWeight", fish.weight},
            {"fishPrice", fish.price},      {"fishStar", fish.star},
            {"lockState", int{fish.locked}}};
}

Json SyncAquarium(Account& account, const Request& request)
{
    // A stale choice is skipped and not refused: the game would send it again at every sync.
    for (const PaletteChoice& choice : request.Get<std::vector<PaletteChoice>>("paletteInfo"))
        if (Fishery* fishery = FindFishery(account, choice.fishtankAreaID); fishery && choice.PaletteID < PALETTES)
            fishery->palette = choice.PaletteID;

    const auto record = [&](const KeptFish& fish) { return FishRecord(account.tables, fish); };
    return {{"fishtankData", Map(OpenFisheries(account), TankRecord)},
            {"fishData", Map(account.State<KeptFishes>().fish, record)}};
}

Json ExpandTank(Account& account, const Request& request)
{
    const auto size = request.Get<int32_t>("tankSize");
    Fishery& fishery = Require(FindFishery(account, request.Get<uint16_t>("fishtankAreaID")));
    const auto& price = Require(FindBy(account.tables.FishTankSizeData, &ServerFishtankSizeData::fishtankSize, size));
    Require(size == fishery.tankSize + 1 && price.CostSID() != SortID::NONE && price.CostValue() > 0);
    Charge(account, price.CostSID(), price.CostValue());
    ++fishery.tankSize;

    Json reply{{"fishtankAreaID", fishery.id}, {"tankSize", fishery.tankSize}};
    reply.Merge(Totals(account));
    return reply;
}

/// Sells what is there of the list. A game whose aquarium is out of date may list fish that have gone or been locked
/// since: those are left, and the reply says so and carries the fish that the account holds now.
Json SellFish(Account& account, const Request& request)
{
    auto& kept = account.State<KeptFishes>().fish;
    int64_t gold = 0;
    bool allSold = true;
    for (const uint64_t idx : request.Indexes("fishList")) {
        const KeptFish* fish = FindBy(kept, &KeptFish::idx, idx);
        if (!fish || fish->locked) {
            allSold = false;
            continue;
        }
        gold += fish->price;
        kept.erase(kept.begin() + (fish - kept.data()));
    }
    Credit(account, SortID::GOLD, gold);
    Json reply{{"userGold", Holding(account, SortID::GOLD)}, {"getGold", gold}};
    if (allSold) return reply;

    const auto record = [&](const KeptFish& fish) { return FishRecord(account.tables, fish); };
    reply["fishData"] = Map(kept, record);
    return WithCode(PARTLY_SOLD, std::move(reply));
}

Json FlipLock(Account& account, const Request& request)
{
    KeptFish& fish =
        Require(FindBy(account.State<KeptFishes>().fish, &KeptFish::idx, request.Get<uint64_t>("fishtankIDX")));
    fish.locked = !fish.locked;
    return {{"fishtankIDX", fish.idx}, {"lockState", int{fish.locked}}};
}

} // namespace

Routes AquariumRoutes()
{
    return {{Packet::AQUARIUM_SYNC, SyncAquarium},
            {Packet::AQUARIUM_EXPAND, ExpandTank},
            {Packet::AQUARIUM_SELL, SellFish},
            {Packet::AQUARIUM_LOCK, FlipLock}};
}

} // namespace tw::server
