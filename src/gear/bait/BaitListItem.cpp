/*
 * Turns a bait into the texts, icons and gauges of a row. Set writes what both kinds share, then
 * branches on IsFisheryBait: a fish's bait has its pieces compared with what the next level needs,
 * and a fishery's own has the fishery's star total placed within its level. The overloads for
 * table data and for an id reach the same picture code but set no level and no gauge.
 */
#include "gear/bait/BaitListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "player/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

constexpr Color STAR_GAUGE_COLOR = Color::FromHex(0xFFDF00);

/// The highest star total that is still at the level; 0 for a level that the table lacks.
int StarsOfLevel(int level)
{
    const ServerFisheryBaitLevelData* row = GameManager::ServerGD().GetFisheryBaitLevelData(uint8_t(level));
    return row ? row->FisheryStarCnt : 0;
}

} // namespace

TW_BEHAVIOUR(BaitListItem, ListItem)
{
    TW_FIELDS(gage_color);
    TW_OPTIONAL(fishTypeTag, mapGo, mapIcon, fishGo, fishIcon, nameText, mapLevelText, fishLevelText);
    TW_OPTIONAL(mapStarText, mapStarGageText, mapStarGage, upgradeGageText, fillGage, levelGo, disabledGO, reddotGO);
}

void BaitListItem::Set(const EncInvenBaitEx& bait)
{
    sortid = SortID::BAIT;
    idx = bait.IDX();
    id = bait.ID();
    WritePart(nameText, bait.Name());
    ShowLevel(bait.Level());
    ShowPicture(bait.FishID(), bait.FisheryID());
    ShowPart(fishTypeTag, !bait.IsFisheryBait());
    // A fishery's own bait does not get the cover, even at level 0.
    ShowPart(disabledGO, !bait.IsFisheryBait() && bait.Level() == 0);
    bait.IsFisheryBait() ? ShowFisheryBait(bait) : ShowFishBait(bait);
}

// Leaves idx and id as they were, so they may still belong to the bait shown before.
void BaitListItem::Set(const ServerBaitData& data)
{
    sortid = SortID::BAIT;
    ShowPicture(data.FishID, data.FisheryID);
}

void BaitListItem::Set(uint16_t bid)
{
    const ServerBaitData* data = GameManager::ServerGD().GetBaitDataByID(bid);
    if (!data) return;
    WritePart(nameText, Localization::Get(data->NameKey()));
    Set(*data);
}

void BaitListItem::ShowLevel(int level)
{
    WritePart(mapLevelText, level);
    WritePart(fishLevelText, level);
}

void BaitListItem::ShowPicture(uint16_t fishID, uint16_t fisheryID)
{
    ShowPart(fishGo, fishID != 0);
    ShowPart(mapGo, fishID == 0);
    if (fishID != 0 && fishIcon) fishIcon->SetSprite(UIManager::FishIconName(fishID));
    if (fishID == 0 && mapIcon) mapIcon->SetSprite(UIManager::FisheryIconName(fisheryID));
}

void BaitListItem::ShowFishBait(const EncInvenBaitEx& bait)
{
    if (fishTypeTag) fishTypeTag->SetToggleObject(int(bait.GetFishType()));
    ShowPart(levelGo, bait.Level() > 0);
    // A locked bait leaves the gauge's text and fill as they last were.
    if (bait.Level() > 0) ShowPieces(bait.Amount(), bait.BaitUpAmount());
}

void BaitListItem::ShowPieces(int32_t amount, int32_t needed)
{
    // At the top level no more pieces are needed; returning here also keeps the division below
    // from a zero.
    if (needed == 0) {
        WritePart(upgradeGageText, amount);
        return ShowFill(1, Gauge::TOP_LEVEL);
    }
    WritePart(upgradeGageText, Format("{0} / {1}", amount, needed));
    // 30 of 40 pieces give a share of 0.75 and FILLING; 50 of 40 give 1.25 and FULL.
    ShowFill(float(amount) / float(needed), amount < needed ? Gauge::FILLING : Gauge::FULL);
}

void BaitListItem::ShowFill(float share, Gauge state)
{
    if (!fillGage) return;
    fillGage->SetFillAmount(share);
    fillGage->SetColor(gage_color.at(size_t(state)));
}

void BaitListItem::ShowFisheryBait(const EncInvenBaitEx& bait)
{
    WritePart(mapStarText, int(bait.Level()));
    ShowStars(bait.Level(), Inventory::Instance().GetTotalStarOnFishery(bait.FisheryID()));
}

// The gauge shows where the total lies in the band of totals that belong to the level.
void BaitListItem::ShowStars(int level, int total)
{
    const bool atTop = level == TOP_FISHERY_LEVEL;
    const int below = StarsOfLevel(level - 1);
    // Say the level below ends at 10 stars and this one at 20: the band starts at 11 and is 10
    // wide, so a total of 15 reads 4 / 10, and 21 would fill it. With no level below it starts at
    // 0, or a total of 0 would read as -1.
    const int bandStart = below == 0 ? 0 : below + 1;
    const int reached = total - bandStart;
    const int band = StarsOfLevel(level) + 1 - bandStart;

    WritePart(mapStarGageText, atTop ? std::to_string(total) : Format("{0} / {1}", reached, band));
    if (!mapStarGage) return;
    mapStarGage->SetFillAmount(atTop ? 1 : float(reached) / float(band));
    mapStarGage->SetColor(atTop ? gage_color.at(size_t(Gauge::TOP_LEVEL)) : STAR_GAUGE_COLOR);
}

} // namespace tw
