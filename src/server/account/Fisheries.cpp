/*
 * Opens fisheries as the account's level allows and fits each with a first rod, line, bait, quest
 * and tank. They live in one saved list, and FindFishery returns a pointer into it, which opening
 * another fishery can invalidate.
 */
#include "server/account/Fisheries.h"

#include "server/Lists.h"
#include "server/account/Baits.h"
#include "server/account/Gear.h"

namespace tw::server {

namespace {

struct Fisheries {
    static constexpr std::string_view SECTION = "fisheries";

    std::vector<Fishery> open;

    TW_JSON_FIELDS(open)
};

uint64_t AddStarterGear(Account& account, SortID kind, uint16_t fisheryID)
{
    // at(0) throws std::out_of_range when the fishery has no gear of grade C.
    const uint16_t id = GearIDs(account.tables, kind, fisheryID, static_cast<int>(GearGradeType::C)).at(0);
    return AddGear(account, kind, id, GearOptions::NONE).idx;
}

Fishery NewFishery(Account& account, uint16_t id)
{
    const ServerGameData& tables = account.tables;
    // The fishery's own bait is the row that belongs to no fish.
    const auto ownBaits =
        tables.BaitData.FindAll([&](const auto& row) { return row.FisheryID == id && row.FishID == 0; });
    return {.id = id,
            .rod = AddStarterGear(account, SortID::ROD, id),
            .line = AddStarterGear(account, SortID::LINE, id),
            .bait = BaitIndex(ownBaits.at(0)->BaitID),
            .questID = tables.GetMainQuestDataOnFishery(id).at(0)->questID(),
            .tankSize = static_cast<uint8_t>(tables.FishTankSizeData[0].Size())};
}

} // namespace

std::vector<Fishery>& OpenFisheries(Account& account)
{
    return account.State<Fisheries>().open;
}

Fishery* FindFishery(Account& account, uint16_t fisheryID)
{
    return FindBy(OpenFisheries(account), &Fishery::id, fisheryID);
}

void OpenEarnedFisheries(Account& account)
{
    // Table order becomes the opening order. Fisheries already open are skipped, so a second call
    // at the same level adds nothing.
    for (const ServerLevelUpFisheryOpen& row : account.tables.LevelUpFisheryOpen)
        if (row.openLevel() <= account.profile.level && !FindFishery(account, row.fisheryID()))
            OpenFisheries(account).push_back(NewFishery(account, row.fisheryID()));
}

bool IsEquipped(Account& account, uint64_t gearIdx)
{
    // Rods and lines draw their indexes from one counter, so comparing with both fields cannot
    // confuse a rod with a line.
    return std::ranges::any_of(OpenFisheries(account), [&](const Fishery& fishery) {
        return fishery.rod == gearIdx || fishery.line == gearIdx;
    });
}

} // namespace tw::server
