#include "server/account/Catches.h"

#include "core/rules/CatchRules.h"
#include "server/Balance.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Gear.h"
#include "server/account/Tutorial.h"
#include "server/contest/Records.h"

namespace tw::server {

namespace {

enum class BattleResult { SUCCESS = 1, FAIL_TENSION, FAIL_DISTANCE, FAIL_HOOK, GIVE_UP = 6 };

/// A weight travels rounded to three decimals.
constexpr float WEIGHT_SLACK = 0.001f;
constexpr float RATIO_SLACK = 0.0001f;
/// Four a second for a fight of twenty minutes.
constexpr int32_t MAX_COMBO = 4800;
/// The tutorial's first fish is priced as this species, whatever it is.
constexpr uint16_t GUIDE_PRICE_FISH = 1;

struct PendingCatch {
    static constexpr std::string_view SECTION = "catch";

    std::optional<Catch> landed;

    TW_JSON_FIELDS(landed)
};

/// The total of an option when every slot of the rod and of the line has its best value.
int32_t BestOption(const ServerGameData& tables, GearOption option)
{
    int32_t best = 0;
    for (const ServerOptionData& row : tables.OptionData)
        if (row.Type() == option) best = std::max<int32_t>(best, row.OptionVal);
    return best * 2 * static_cast<int32_t>(Gear::OPTION_SLOTS);
}

float HighestRatio(const ServerGameData& tables, const ServerFishData& fish)
{
    int32_t baitWeight = 0;
    int32_t fisheryBonus = 0;
    for (const ServerBaitLevelData& row : tables.BaitLevelData)
        if (row.FishType == fish.FishType) baitWeight = std::max(baitWeight, row.MaxWgtVal);
    for (const ServerFisheryBaitLevelData& row : tables.FisheryBaitLevelData) {
        baitWeight = std::max(baitWeight, row.MaxWgtVal);
        fisheryBonus = std::max(fisheryBonus, row.FisheryWgtAdd);
    }
    return Rules::FishRatio(baitWeight, BestOption(tables, GearOption::WEIGHT) + fisheryBonus,
                            Rules::WEIGHT_BOOSTER_FACTOR, tables.BattleFormulaData.BigFishWgtAddMAX);
}

int32_t HighestPoint(const ServerGameData& tables, const ServerFishData& fish, float ratio, int32_t combo)
{
    constexpr Rules::ComboGear BEST_GEAR{static_cast<int>(GearGradeType::S), Balance::MAX_UPGRADE_LEVEL};
    return Rules::FishPoints(tables.GetFishTypePoint(fish.FishType), fish.FishBasePoint, ratio,
                             BestOption(tables, GearOption::POINT)) +
           Rules::ComboBonus(BEST_GEAR, BEST_GEAR, std::clamp(combo, 0, MAX_COMBO));
}

int32_t HighestPrice(Account& account, const ServerFishData& fish, uint8_t star)
{
    uint32_t base = fish.FishBasePrice;
    if (account.State<Tutorial>().IsPlaying())
        base = std::max(base, Require(account.tables.GetFishDataByID(GUIDE_PRICE_FISH)).FishBasePrice);
    return Rules::FishPrice(base, star, BestOption(account.tables, GearOption::GOLD));
}

bool IsPossible(Account& account, const ServerFishData& fish, const Catch& landed, int32_t combo)
{
    const float lowRatio = (landed.weight - WEIGHT_SLACK) / fish.FishBaseWgt - RATIO_SLACK;
    const float highRatio = (landed.weight + WEIGHT_SLACK) / fish.FishBaseWgt + RATIO_SLACK;
    return landed.weight > 0 && lowRatio <= HighestRatio(account.tables, fish) &&
           landed.star >= Rules::FishStars(lowRatio * 100) && landed.star <= Rules::FishStars(highRatio * 100) &&
           landed.point > 0 && landed.point <= HighestPoint(account.tables, fish, highRatio, combo) &&
           landed.price >= 0 && landed.price <= HighestPrice(account, fish, landed.star);
}

} // namespace

std::optional<Catch> ReadLandedFish(Account& account, const Request& request)
{
    using enum BattleResult;
    const auto result = request.Get<BattleResult>("battleResult");
    if (result != SUCCESS) {
        Require(result == FAIL_TENSION || result == FAIL_DISTANCE || result == FAIL_HOOK || result == GIVE_UP);
        return std::nullopt;
    }

    const Catch landed{request.Get<uint16_t>("fishID"), request.Get<float>("fishWeight"),
                       request.Get<int32_t>("fishPrice"), request.Get<int32_t>("fishPoint"),
                       request.Get<uint8_t>("fishStar")};
    const ServerFishData& fish = Require(account.tables.GetFishDataByID(landed.fishID));
    Require(FindFishery(account, fish.FisheryID));
    Require(request.Get<FishSortType>("fishType") == fish.Rarity());
    Require(IsPossible(account, fish, landed, request.Get<int32_t>("comboCnt")));
    return landed;
}

void RecordCatch(Account& account, const Catch& landed)
{
    Bait& bait = EditBait(account, Require(FindBaitRowOfFish(account.tables, landed.fishID)).BaitID);
    if (++bait.catches > 1) bait.missionPoint = std::max(bait.missionPoint, landed.point);
    bait.bestWeight = std::max(bait.bestWeight, landed.weight);
    bait.bestPoint = std::max(bait.bestPoint, landed.point);
    bait.bestStar = std::max(bait.bestStar, landed.star);

    PostCatch(account, landed.fishID, landed.point);
    account.State<PendingCatch>().landed = landed;
}

std::optional<Catch> TakePendingCatch(Account& account)
{
    return std::exchange(account.State<PendingCatch>().landed, std::nullopt);
}

std::optional<uint64_t> KeepFish(Account& account, const Catch& landed)
{
    const uint16_t fisheryID = Require(account.tables.GetFishDataByID(landed.fishID)).FisheryID;
    auto& kept = account.State<KeptFishes>();
    if (std::ranges::count(kept.fish, fisheryID, &KeptFish::fisheryID) >=
        Require(FindFishery(account, fisheryID)).tankSize)
        return std::nullopt;
    kept.fish.insert(kept.fish.begin(), KeptFish{landed, ++kept.lastIndex, fisheryID});
    return kept.lastIndex;
}

} // namespace tw::server
