/*
 * Turns what the game holds in memory into a set of text lines, a snapshot that can be compared
 * with another. Balances and items go in regardless of the filter; gear and equipped sets go in as
 * JSON if their fishery is admitted. Being a set, it is sorted, and equal lines fall into one.
 */
#include "driver/Holdings.h"

#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"

#include <fmt/format.h>

namespace tw {

namespace {

/// Without the marks that only the device keeps.
template <class Gear>
std::string Describe(const Gear& gear)
{
    auto record = gear.Decrypted();
    record.checkNew = 0;
    // Gear whose record has no such field compiles too, because the test is made for each type.
    if constexpr (requires { record.locked; }) record.locked = 0;
    return Json(record).Dump();
}

} // namespace

std::set<uint16_t> ListedFisheries()
{
    std::set<uint16_t> fisheries;
    for (const auto& equipped : Inventory::Instance().EquippedInfo()) fisheries.insert(equipped->fisheryID);
    return fisheries;
}

std::set<std::string> Holdings(const std::optional<std::set<uint16_t>>& fisheries)
{
    // No filter admits all fisheries, while an empty set admits none.
    const auto listed = [&](uint16_t fisheryID) { return !fisheries || fisheries->contains(fisheryID); };
    UserData& user = UserData::Instance();
    std::set lines{fmt::format("{} gold", user.Gold()), fmt::format("{} jewels", user.Jewel()),
                   fmt::format("level {} and {} XP", user.Level(), user.NowXp())};
    for (const EncExpItem& item : user.MyExpItems())
        lines.insert(fmt::format("{} of item {}", item.Count(), int(item.Type())));

    const Inventory& inventory = Inventory::Instance();
    for (const auto& rod : inventory.MyRods())
        if (listed(rod->FisheryID())) lines.insert(Describe(*rod));
    for (const auto& line : inventory.MyLines())
        if (listed(line->FisheryID())) lines.insert(Describe(*line));
    // A bait at level 0 that has caught nothing is left out.
    for (const auto& bait : inventory.MyBaits())
        if ((bait->Level() > 0 || bait->CatchCnt() > 0) && listed(bait->FisheryID())) lines.insert(Describe(*bait));
    for (const auto& equipped : inventory.EquippedInfo())
        if (listed(equipped->fisheryID)) lines.insert(Json(equipped->Decrypted()).Dump());
    return lines;
}

} // namespace tw
