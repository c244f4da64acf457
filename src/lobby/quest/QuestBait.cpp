/*
 * Picks a bait from the inventory by what the quest asks for, rarity before species, and puts a
 * chosen bait on the hook.
 */
#include "lobby/quest/QuestBait.h"

#include "core/tables/QuestRows.h"
#include "fishery/stars/RewardRows.h"
#include "player/inventory/Inventory.h"

namespace tw {

namespace {

std::shared_ptr<EncInvenBaitEx> BestFor(FishSortType rarity)
{
    const Inventory& inventory = Inventory::Instance();
    return inventory.GetBait(inventory.GetBestLevelBait(rarity));
}

} // namespace

std::shared_ptr<EncInvenBaitEx> QuestBait::For(const ServerQuestMainData& quest)
{
    if (quest.AsksForRarity()) return BestFor(quest.fishType());
    if (!quest.AsksForSpecies()) return nullptr;

    const Inventory& inventory = Inventory::Instance();
    const auto bait = inventory.GetBaitByFishID(quest.fishID());
    // A species bait at level 0 counts as not owned: at level 0 the fishery's bait is returned, at
    // level 1 the species bait itself.
    return bait && bait->Level() > 0 ? bait : inventory.GetFisheryBaitOnFishery(quest.fisheryID());
}

std::shared_ptr<EncInvenBaitEx> QuestBait::For(const ServerQuestDailyData& quest)
{
    return quest.AsksForRarity() ? BestFor(quest.Rarity()) : nullptr;
}

void QuestBait::Equip(const EncInvenBaitEx& bait, Action onEquipped)
{
    const uint64_t idx = bait.IDX();
    // The bait on the hook is recognised by its IDX; the callback then runs before Equip()
    // returns, and no change is requested.
    if (idx == Inventory::Instance().EquippedBait()->IDX()) return onEquipped();
    EquipBaitToFish(idx, std::move(onEquipped));
}

} // namespace tw
