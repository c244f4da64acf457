#include "core/rules/FisheryRules.h"
#include "server/Balance.h"
#include "server/account/Catches.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/contest/Championship.h"
#include "server/contest/Records.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr int NOTHING_PENDING = 2;
constexpr int TANK_FULL = 3;

enum class ProcessType { SELL = 1, AQUARIUM = 2 };

constexpr int CHAMPIONSHIP_BADGE = 1;

/// A device that quit before a reply reports the same casts again, and goes on doing so until it is answered with a
/// success. So a report beyond what the account has takes what there is, and gives what it took.
int64_t ChargeUpTo(Account& account, SortID kind, int32_t used)
{
    const int64_t taken = std::min<int64_t>(used, Holding(account, kind));
    Charge(account, kind, taken);
    return taken;
}

Json PayForCasts(Account& account, const Request& request)
{
    const auto energy = request.Get<int32_t>("energy");
    Require(energy >= Balance::CASTING_ENERGY);
    if (!account.State<Tutorial>().IsPlaying()) {
        Require(Holding(account, SortID::ENERGY) >= Balance::CASTING_ENERGY);
        ChargeUpTo(account, SortID::ENERGY, energy);
    }
    std::array<int64_t, EXP_ITEM_COUNT> taken{};
    for (size_t item = 0; item < ITEM_KEYS.size(); ++item)
        taken.at(item) = ChargeUpTo(account, ItemKind(item), request.Get<int32_t>(ITEM_KEYS[item]));

    // The game reports its casts when the hook is set or the bite is let go, so each report pays for one fight.
    NotePaidCast(account, taken.at(static_cast<size_t>(ExpItemType::WEIGHT)) > 0);
    return Totals(account);
}

Json EndFight(Account& account, const Request& request)
{
    const auto landed = ReadLandedFish(account, request);
    Json reply{{"tFlag", 0}, {"getXP", 0}};
    if (landed) {
        const ServerFishData& fish = Require(account.tables.GetFishDataByID(landed->fishID));
        const int32_t xp = Balance::CatchXp(fish.FishType, landed->star, Rules::FisheryNumber(fish.FisheryID));
        RecordCatch(account, *landed);
        Credit(account, SortID::XP, xp);
        reply["getXP"] = xp;
        if (ScoreChampionshipCatch(account, *landed)) reply["tFlag"] = CHAMPIONSHIP_BADGE;
    }
    reply.Merge(CatchRankKeys(account, landed));
    reply.Merge(Totals(account));
    return reply;
}

Json SellOrKeep(Account& account, const Request& request)
{
    const auto process = request.Get<ProcessType>("processType");
    const auto fishID = request.Get<uint16_t>("fishID");
    Require(process == ProcessType::SELL || process == ProcessType::AQUARIUM);
    const Catch landed = Require(TakePendingCatch(account), NOTHING_PENDING);
    Require(landed.fishID == fishID, NOTHING_PENDING);

    uint64_t tankIndex = 0;
    if (process == ProcessType::SELL)
        Credit(account, SortID::GOLD, landed.price);
    else
        tankIndex = Require(KeepFish(account, landed), TANK_FULL);
    return {{"userGold", Holding(account, SortID::GOLD)}, {"fishtankIDX", tankIndex}};
}

} // namespace

Routes FishingRoutes()
{
    return {{Packet::USE_ITEMS, PayForCasts}, {Packet::FISHING_RESULT, EndFight}, {Packet::SELL_OR_KEEP, SellOrKeep}};
}

} // namespace tw::server
