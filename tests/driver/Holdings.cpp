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
    if constexpr (requires { record.locked; }) record.locked = 0;
    return Json(record).Dump();
}

} // namespace

std::set<std::string> Holdings()
{
    UserData& user = UserData::Instance();
    std::set lines{fmt::format("{} gold", user.Gold()), fmt::format("{} jewels", user.Jewel()),
                   fmt::format("level {} and {} XP", user.Level(), user.NowXp())};
    for (const EncExpItem& item : user.MyExpItems())
        lines.insert(fmt::format("{} of item {}", item.Count(), int(item.Type())));

    const Inventory& inventory = Inventory::Instance();
    for (const auto& rod : inventory.MyRods()) lines.insert(Describe(*rod));
    for (const auto& line : inventory.MyLines()) lines.insert(Describe(*line));
    for (const auto& bait : inventory.MyBaits())
        if (bait->Level() > 0 || bait->CatchCnt() > 0) lines.insert(Describe(*bait));
    for (const auto& equipped : inventory.EquippedInfo()) lines.insert(Json(equipped->Decrypted()).Dump());
    return lines;
}

} // namespace tw
