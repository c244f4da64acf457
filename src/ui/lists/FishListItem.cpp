/*
 * Fills a fish row from a fish's ID and rarity. The longer Set adds the index and the price and
 * leaves the rest to the shorter one, which also works alone.
 */
#include "ui/lists/FishListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(FishListItem, ListItem)
{
    TW_OPTIONAL(fishIcon, fishName, price, fishTypeTag);
}

void FishListItem::Set(uint64_t fishIdx, uint16_t fishId, FishSortType type, int32_t gold)
{
    idx = fishIdx;
    Set(fishId, type);
    if (price) price->SetText(std::to_string(gold));
}

// Leaves idx and the price as they were, which matters when a row is filled again.
void FishListItem::Set(uint16_t fishId, FishSortType type)
{
    id = fishId;
    fishType = type;
    if (fishIcon) fishIcon->SetSprite(UIManager::GetSpriteWithFishAtlas(fishId));
    if (fishName) fishName->SetText(UIManager::FishTitle(fishId));
    if (!fishTypeTag) return;
    fishTypeTag->SetToggleObject(int(type));
    fishTypeTag->SetActive(true);
}

} // namespace tw
