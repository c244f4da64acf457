/*
 * Fills one list row from a bait record: map, fish, type tag, best catch and catch count. Set
 * looks up names and sprites by the record's ids and hands the type to SetFishType, which can also
 * be called alone.
 */
#include "fishery/records/FishRecordListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "player/gear/EncInvenBait.h"
#include "ui/UIManager.h"
#include "ui/widgets/FishRecord.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(FishRecordListItem, ListItem)
{
    // Set and SetFishType test each of these before use, because a template may leave it out.
    TW_OPTIONAL(mapName, mapIcon, fishName, fishIcon, fishTypeTag, pointRecord, fishCatchText);
}

void FishRecordListItem::Set(const EncInvenBaitEx& bait)
{
    if (mapIcon) mapIcon->SetSprite(UIManager::CardpackMapIconName(bait.FisheryID()));
    if (mapName) mapName->SetText(UIManager::FisheryTitleWithIndex(bait.FisheryID()));
    if (fishIcon) fishIcon->SetSprite(UIManager::GetSpriteWithFishAtlas(bait.FishID()));
    if (fishName) fishName->SetText(UIManager::FishTitle(bait.FishID()));
    SetFishType(bait.GetFishType());
    if (pointRecord) pointRecord->Set(bait.BestWeight(), bait.BestPoint(), bait.BestStar());
    if (fishCatchText) fishCatchText->SetValue(bait.CatchCnt());
}

void FishRecordListItem::SetFishType(FishSortType type)
{
    if (!fishTypeTag) return;
    // The enumerator's number is the index of the toggle, so the order of FishSortType has to
    // match the template.
    fishTypeTag->SetToggleObject(int(type));
    fishTypeTag->SetActive(true);
}

} // namespace tw
