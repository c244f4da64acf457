/*
 * Combines the bait tables with the baits stored in the account to give levels, missions and
 * inventory records. A bait that is not stored reads as blank, and EditBait is what adds one, so
 * reading does not grow the list. A row whose FishID is 0 is a fishery's own bait: it has no
 * mission, and its level comes from the stars of the fishery.
 */
#include "server/account/Baits.h"

#include "server/Lists.h"

namespace tw::server {

namespace {

constexpr uint64_t FIRST_INDEX = 100'000;

/// Only the baits that have ever changed.
struct BaitBox {
    static constexpr std::string_view SECTION = "baits";

    std::vector<Bait> baits;

    TW_JSON_FIELDS(baits)
};

} // namespace

uint64_t BaitIndex(uint16_t baitID)
{
    // Bait 12 has index 100012.
    return FIRST_INDEX + baitID;
}

const ServerBaitData* FindBaitRow(const ServerGameData& tables, uint64_t idx)
{
    // Compares built indexes instead of subtracting from idx, which is unsigned and would wrap for
    // values below FIRST_INDEX.
    return tables.BaitData.Find([&](const auto& row) { return BaitIndex(row.BaitID) == idx; });
}

const ServerBaitData* FindBaitRowOfFish(const ServerGameData& tables, uint16_t fishID)
{
    // A search for 0 would otherwise match a fishery's own bait.
    return fishID == 0 ? nullptr : FindBy(tables.BaitData, &ServerBaitData::FishID, fishID);
}

Bait BaitOf(Account& account, uint16_t baitID)
{
    const Bait* bait = FindBy(account.State<BaitBox>().baits, &Bait::id, baitID);
    return bait ? *bait : Bait{.id = baitID};
}

Bait& EditBait(Account& account, uint16_t baitID)
{
    auto& baits = account.State<BaitBox>().baits;
    Bait* bait = FindBy(baits, &Bait::id, baitID);
    // Adding an element may reallocate the vector, which invalidates references handed out
    // earlier.
    return bait ? *bait : baits.emplace_back(Bait{.id = baitID});
}

bool IsBaitUnlocked(Account& account, const ServerBaitData& row)
{
    return row.FishID == 0 || BaitOf(account, row.BaitID).level > 0;
}

uint8_t FisheryLevel(Account& account, uint16_t fisheryID)
{
    int32_t stars = 0;
    for (const ServerBaitData& row : account.tables.BaitData)
        if (row.FisheryID == fisheryID) stars += BaitOf(account, row.BaitID).bestStar;
    const auto& levels = account.tables.FisheryBaitLevelData;
    const auto* level = account.tables.GetFisheryBaitLevelDataByTotalStar(stars);
    // Falls back to the last row when the lookup finds none for this total, so the level table
    // must not be empty.
    return (level ? *level : levels[levels.size() - 1]).FisheryLv;
}

Mission MissionOf(Account& account, const ServerBaitData& row)
{
    // The default Mission is step 1 in progress, which a fishery's own bait reports for good.
    if (row.FishID == 0) return {};
    const Bait bait = BaitOf(account, row.BaitID);
    // Steps are paid in order, so the current one follows the number paid: with 2 paid, step 3 is
    // looked up, and it is DONE once missionPoint reaches its mPoint.
    const auto* next = account.tables.GetFishMissionData(row.FishID, static_cast<uint8_t>(bait.paidMissions + 1));
    if (!next) return {bait.paidMissions, FishMissionState::OVER};
    return {next->mStep, bait.missionPoint >= next->mPoint ? FishMissionState::DONE : FishMissionState::ING};
}

Json BaitRecord(Account& account, const ServerBaitData& row)
{
    const Bait bait = BaitOf(account, row.BaitID);
    const Mission mission = MissionOf(account, row);
    // For a fishery's own bait the level is worked out from stars, and the stored level is
    // ignored.
    return {{"baitIDX", BaitIndex(row.BaitID)},
            {"BaitID", row.BaitID},
            {"BaitLv", row.FishID == 0 ? FisheryLevel(account, row.FisheryID) : bait.level},
            {"amount", bait.pieces},
            {"catchCnt", bait.catches},
            {"bestWeight", bait.bestWeight},
            {"bestPoint", bait.bestPoint},
            {"bestStar", bait.bestStar},
            {"s_qStep", mission.step},
            {"s_qReward", mission.state},
            {"checkNew", 0}};
}

} // namespace tw::server
