/*
 * Draws a bait from the server tables by its id, then adds what Inventory knows of the player's
 * own copy.
 */
#include "gear/bait/StoreBaitInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "player/inventory/Inventory.h"
#include "ui/UITexts.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(StoreBaitInfo, BaitListItem)
{
    TW_OPTIONAL(fisheryText, piecesGO, unownedGO);
}

void StoreBaitInfo::SetBait(uint16_t baitID)
{
    const ServerBaitData* data = GameManager::ServerGD().GetBaitDataByID(baitID);
    if (!data) return;
    Set(baitID);
    WritePart(fisheryText, UITexts::FisheryTitleWithIndex(data->FisheryID));
    if (fishTypeTag) fishTypeTag->SetToggleObject(int(GameManager::ServerGD().GetBaitFishType(*data)));

    const auto bait = Inventory::Instance().GetBaitByID(baitID);
    // A bait at level 0 counts as unowned, just like one that Inventory does not have, so its
    // pieces stay hidden.
    const bool owned = bait && bait->Level() > 0;
    ShowPart(piecesGO, owned);
    ShowPart(unownedGO, !owned);
    if (owned) ShowPieces(bait->Amount(), bait->BaitUpAmount());
}

} // namespace tw
