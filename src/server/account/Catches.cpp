#include "server/account/Catches.h"

#include "core/rules/CatchRules.h"
#include "core/rules/GuideRules.h"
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

/// The cast that was paid for last, until the report of its fight. A save from before casts were paid for lacks it,
/// though its player may be in the middle of a fight whose cast it took, so one fight may follow there, after a cast
/// with any booster. A new account starts with NO_CAST. A save from before the time was kept has its cast paid for at
/// the start of time, so that a fight under way there is taken as begun in time.
struct PaidCast {
    static constexpr std::string_view SECTION = "cast";

    bool paid = true;
    bool weightBooster = true;
    int64_t paidAt = 0;

    TW_JSON_FIELDS(paid, weightBooster, paidAt)
};

constexpr PaidCast NO_CAST{.paid = false, .weightBooster = false, .paidAt = 0};

/// What the rod, line and bait equipped at the fish's fishery let the game roll for it.
class Tackle {
public:
    Tackle(Account& account, const Fishery& fishery)
        : account(account), fishery(fishery),
          fisheryBait(account.tables.GetFisheryBaitLevelData(FisheryLevel(account, fishery.id)))
    {}

    /// The total of an option over the rod and the line, with what the fishery's own bait adds to it.
    int32_t Option(GearOption option) const
    {
        int32_t total = option == GearOption::WEIGHT && fisheryBait ? fisheryBait->FisheryWgtAdd : 0;
        for (const SortID kind : {SortID::ROD, SortID::LINE})
            for (const uint16_t id : Equipped(kind).options)
                if (const ServerOptionData* row = account.tables.GetOptionData(id); row && row->Type() == option)
                    total += row->OptionVal;
        return total;
    }

    /// The heaviest draw of the bait that the species is rolled with: the equipped bait if it is that species' own,
    /// else the fishery's.
    int32_t BaitWeight(uint16_t fishID) const
    {
        const ServerBaitData* equipped = FindBaitRow(account.tables, fishery.bait);
        if (equipped && equipped->FishID != 0 && equipped->FishID == fishID) {
            const auto* level = account.tables.GetBaitLevelData(fishID, BaitOf(account, equipped->BaitID).level);
            return level ? level->MaxWgtVal : 0;
        }
        return fisheryBait ? fisheryBait->MaxWgtVal : 0;
    }

    Rules::ComboGear Combo(SortID kind) const
    {
        const Gear& gear = Equipped(kind);
        return {GearRow(account.tables, kind, gear.id).Grade, gear.level};
    }

private:
    const Gear& Equipped(SortID kind) const
    {
        return Require(FindGear(account, kind, kind == SortID::ROD ? fishery.rod : fishery.line));
    }

    Account& account;
    const Fishery& fishery;
    const ServerFisheryBaitLevelData* fisheryBait;
};

/// The ratio that a tutorial's step may give the species in place of the drawn one; 0 when it gives none.
float GuideRatio(Account& account, uint16_t fishID)
{
    float ratio = 0;
    if (account.State<Tutorial>().IsPlaying())
        for (const Rules::GuideFish& fish : Rules::GUIDE_FISH)
            if (fish.fishID == fishID) ratio = std::max(ratio, fish.ratio);
    return ratio;
}

float HighestRatio(Account& account, const Tackle& tackle, const ServerFishData& fish, bool weightBooster)
{
    const float factor = weightBooster ? Rules::WEIGHT_BOOSTER_FACTOR : 1;
    const float drawn = Rules::FishRatio(tackle.BaitWeight(fish.FishID), tackle.Option(GearOption::WEIGHT), factor,
                                         account.tables.BattleFormulaData.BigFishWgtAddMAX);
    return std::max(drawn, GuideRatio(account, fish.FishID));
}

int32_t HighestPoint(Account& account, const Tackle& tackle, const ServerFishData& fish, float ratio, int32_t combo)
{
    return Rules::FishPoints(account.tables.GetFishTypePoint(fish.FishType), fish.FishBasePoint, ratio,
                             tackle.Option(GearOption::POINT)) +
           Rules::ComboBonus(tackle.Combo(SortID::ROD), tackle.Combo(SortID::LINE), std::clamp(combo, 0, MAX_COMBO));
}

int32_t HighestPrice(Account& account, const Tackle& tackle, const ServerFishData& fish, uint8_t star)
{
    uint32_t base = fish.FishBasePrice;
    if (account.State<Tutorial>().IsPlaying())
        base = std::max(base, Require(account.tables.GetFishDataByID(GUIDE_PRICE_FISH)).FishBasePrice);
    return Rules::FishPrice(base, star, tackle.Option(GearOption::GOLD));
}

bool IsPossible(Account& account, const Tackle& tackle, const ServerFishData& fish, const Catch& landed,
                bool weightBooster, int32_t combo)
{
    const float lowRatio = (landed.weight - WEIGHT_SLACK) / fish.FishBaseWgt - RATIO_SLACK;
    const float highRatio = (landed.weight + WEIGHT_SLACK) / fish.FishBaseWgt + RATIO_SLACK;
    return landed.weight > 0 && lowRatio <= HighestRatio(account, tackle, fish, weightBooster) &&
           landed.star >= Rules::FishStars(lowRatio * 100) && landed.star <= Rules::FishStars(highRatio * 100) &&
           landed.point > 0 && landed.point <= HighestPoint(account, tackle, fish, highRatio, combo) &&
           landed.price >= 0 && landed.price <= HighestPrice(account, tackle, fish, landed.star);
}

} // namespace

void NotePaidCast(Account& account, bool weightBooster)
{
    account.State<PaidCast>() = {.paid = true, .weightBooster = weightBooster, .paidAt = account.world.now};
}

int64_t PaidCastTime(Account& account)
{
    return account.State<PaidCast>().paidAt;
}

void ForgetPaidCast(Account& account)
{
    account.State<PaidCast>() = NO_CAST;
}

std::optional<Catch> ReadLandedFish(Account& account, const Request& request)
{
    using enum BattleResult;
    const PaidCast cast = std::exchange(account.State<PaidCast>(), NO_CAST);
    Require(cast.paid);
    const auto result = request.Get<BattleResult>("battleResult");
    if (result != SUCCESS) {
        Require(result == FAIL_TENSION || result == FAIL_DISTANCE || result == FAIL_HOOK || result == GIVE_UP);
        return std::nullopt;
    }

    const Catch landed{request.Get<uint16_t>("fishID"), request.Get<float>("fishWeight"),
                       request.Get<int32_t>("fishPrice"), request.Get<int32_t>("fishPoint"),
                       request.Get<uint8_t>("fishStar")};
    const ServerFishData& fish = Require(account.tables.GetFishDataByID(landed.fishID));
    const Tackle tackle(account, Require(FindFishery(account, fish.FisheryID)));
    Require(request.Get<FishSortType>("fishType") == fish.Rarity());
    // A guide's cast uses the player's boosters without spending them.
    const bool weightBooster = cast.weightBooster || account.State<Tutorial>().IsPlaying();
    Require(IsPossible(account, tackle, fish, landed, weightBooster, request.Get<int32_t>("comboCnt")));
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
