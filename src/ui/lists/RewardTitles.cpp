/*
 * Composes the titles for reward tags from RewardListItem's names and the fishery titles, using
 * FisheryOfGear to tell which rewards belong to a fishery.
 */
#include "ui/lists/RewardTitles.h"

#include "core/Format.h"
#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "ui/UITexts.h"
#include "ui/lists/RewardListItem.h"

namespace tw {

uint16_t FisheryOfGear(const RewardItemData& item)
{
    const ServerGameData& tables = GameManager::ServerGD();
    // An unknown ID gives 0, the same as a reward that is not gear.
    const auto fisheryOf = [](const auto* row) { return row ? row->FisheryID : uint16_t{0}; };
    if (item.sortID == SortID::ROD) return fisheryOf(tables.GetRodDataByID(item.itemID));
    if (item.sortID == SortID::LINE) return fisheryOf(tables.GetLineDataByID(item.itemID));
    return item.sortID == SortID::BAIT ? fisheryOf(tables.GetBaitDataByID(item.itemID)) : 0;
}

std::string TagTitleOf(const RewardItemData& item)
{
    // A pack's itemID is read as a fishery ID.
    if (IsCardPack(item.sortID)) return UITexts::FisheryTitleWithIndex(item.itemID);

    const std::string name = RewardListItem::TitleOf(item);
    // Gear of fishery 300 gets "(3. ...)" after its name; with 0 the name goes on to the line
    // below.
    if (const uint16_t fisheryID = FisheryOfGear(item))
        return Format("{0} ({1})", name, UITexts::FisheryTitleWithIndex(fisheryID));
    return IsExpItem(item.sortID) ? Format("{0} {1}", Localization::Get("consumable_item"), name) : name;
}

} // namespace tw
