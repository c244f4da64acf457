/*
 * Upgrades, equips and selects tackle by tapping through the bait and gear screens, with the
 * choices made from the inventory's models. CanUpgrade decides, Focus picks the row, and Upgrade
 * carries it out. The gear functions start from the lobby each time, whereas a bait's upgrade ends
 * on the bait screen so that the next bait can follow at once; UpgradeBaits goes back to the lobby
 * at its end.
 */
#include "Tackle.h"

#include "Goal.h"
#include "Screens.h"
#include "core/rules/GearRules.h"
#include "data/GameManager.h"
#include "driver/Driver.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"

#include <fmt/format.h>

namespace tw {

namespace {

/// An upgrade that the goal does not call for may cost at most one of this many parts of the purse.
constexpr int PURSE_PARTS = 5;
constexpr float WORKSHOP_SECONDS = 2;

bool CanPay(int64_t gold, bool forGoal)
{
    // An upgrade for 1000 gold needs 1000 in the purse when the goal calls for it, and 5000
    // otherwise.
    return UserData::Instance().Gold() >= gold * (forGoal ? 1 : PURSE_PARTS);
}

bool CanUpgrade(const EncInvenBaitEx& bait, bool forGoal)
{
    if (bait.Level() == 0 || !bait.CheckUpgradable()) return false;
    const ServerBaitData& row = *bait.GameData();
    return CanPay(Rules::BaitUpgradeGold(row.BaitBaseGold, row.BaitUpGold, bait.BaitUpAmount()), forGoal);
}

bool CanUpgrade(const EncInvenGear& gear, bool forGoal)
{
    const ServerGearData& row = *gear.GameData();
    return gear.CheckUpgradable() && CanPay(Rules::GearUpgradeGold(row.UpCost, gear.Level(), row.UpBaseVal), forGoal);
}

void Focus(const EncInvenBaitEx& bait)
{
    if (!Driver::IsShowing("BaitUI")) Driver::Tap("MainUI/bait");
    Driver::Tap(Screens::RowOf("BaitUI/InvenBaitListItem", bait.IDX()));
}

void Focus(const EncInvenGear& gear)
{
    const std::string_view kind = gear.SID() == SortID::ROD ? "rod" : "line";
    Driver::Tap("MainUI/gear");
    Driver::Tap(fmt::format("GearUI/{}Tab", kind));
    Driver::Tap(Screens::RowOf(fmt::format("GearUI/{}Grid/InvenGearListItem", kind), gear.IDX()));
}

void Upgrade(const EncInvenBaitEx& bait)
{
    Focus(bait);
    Driver::Tap("BaitUI/upgrade");
    Driver::Tap("BaitUpgradePopup/upgrade");
    Driver::WaitUntilGone("BaitUpgradePopup/effectParticles");
    Screens::BackTo("BaitUI");
}

void Upgrade(const EncInvenGear& gear)
{
    auto parts = gear.SparePieces();
    // The spares of the lowest level are used up first.
    std::ranges::sort(parts, {}, &EncInvenGear::Level);
    // There must be at least UpCost spares, as resize would otherwise fill the list with null
    // pointers. Callers therefore ask CanUpgrade first.
    parts.resize(gear.GameData()->UpCost);

    Focus(gear);
    Driver::Tap("GearUI/upgrade");
    for (const auto& part : parts) Driver::Tap(Screens::RowOf("GearUpgradePopup/GearUpgradeListItem", part->IDX()));
    Driver::Tap("GearUpgradePopup/upgrade");
    Driver::Wait(WORKSHOP_SECONDS);
    Screens::BackToLobby();
}

void TakeUpTheStrongest(SortID kind)
{
    const auto best = std::ranges::max(Inventory::Instance().MyGear(kind), {}, [](const auto& gear) {
        // A piece made for the current fishery beats a stronger one from elsewhere. The last entry
        // settles equal strength in favour of the piece in hand, which saves a needless swap.
        return std::tuple(gear->FisheryID() == Quest::Instance().CurrentFisheryID(), gear->Strength(),
                          gear->Equipped());
    });
    if (best->Equipped()) return;
    Focus(*best);
    Driver::Tap("GearUI/equip");
    Screens::BackToLobby();
}

void Select(ExpItemType type, std::string_view name, bool wanted)
{
    const EncExpItem& item = UserData::Instance().GetExpItem(type);
    // The control is a toggle, so it is tapped only when its state has to change. A wanted booster
    // with none left counts as unwanted.
    if (item.Checked() != (wanted && item.Count() > 0)) Driver::Tap(fmt::format("MainUI/ExpItemInfo/{}", name));
}

} // namespace

void Tackle::UpgradeBaits(const Goal& goal)
{
    auto baits = Inventory::Instance().GetBaitOnFishery(Quest::Instance().CurrentFisheryID());
    // The goal's bait gets the first call on the gold. The order of the others does not matter.
    std::ranges::partition(baits, [&](const auto& bait) { return bait == goal.bait; });
    // The purse is read again for each bait, so earlier upgrades are already paid for.
    for (const auto& bait : baits)
        if (CanUpgrade(*bait, bait == goal.bait)) Upgrade(*bait);
    if (Driver::IsShowing("BaitUI")) Screens::BackToLobby();
}

void Tackle::ImproveGear(const Goal& goal)
{
    if (goal.gear && CanUpgrade(*goal.gear, true)) Upgrade(*goal.gear);
    for (const SortID kind : {SortID::ROD, SortID::LINE}) {
        TakeUpTheStrongest(kind);
        // The gear in hand is fetched after the swap. If it is also the goal's piece, it can rise
        // a second level here, but only under the stricter limit on gold.
        if (const auto gear = Inventory::Instance().EquippedGear(kind); CanUpgrade(*gear, false)) Upgrade(*gear);
    }
}

void Tackle::Rig(const Goal& goal)
{
    if (!goal.bait->Equipped()) {
        Focus(*goal.bait);
        Driver::Tap("BaitUI/equip");
        Screens::BackToLobby();
    }
    const bool shyFish = goal.bait->GetFishType() > FishSortType::RARE;
    // The bite booster is kept for unique and legendary fish, and is not spent while the bait
    // cannot finish the quest.
    Select(ExpItemType::BITE, "bite", shyFish && !goal.lackingBait);
    Select(ExpItemType::WEIGHT, "weight", goal.needsWeight);
    Select(ExpItemType::BIG, "big", goal.needsWeight);
}

} // namespace tw
