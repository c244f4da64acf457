/*
 * Fills one fishery row from the server tables, the inventory and the quest state, and lets a
 * press reach the listener. The longer Set runs the shorter one first and then attaches the
 * listener. The optional texts and markers are tested before use; the picture is used without a
 * test.
 */
#include "fishery/select/FisheryListItem.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(FisheryListItem, ListItem)
{
    TW_FIELDS(mapIcon);
    TW_OPTIONAL(statusList, mapNameText, mapDescText, openLevelText, catchedCountText, starCountText, focusGO);
    TW_HANDLERS(OnSelected);
}

void FisheryListItem::Set(uint16_t fisheryID, std::function<void(ListItem&)> onEvent)
{
    Set(fisheryID);
    SetClickListener(std::move(onEvent));
}

void FisheryListItem::Set(uint16_t fisheryID)
{
    const ServerGameData& tables = GameManager::ServerGD();
    const Inventory& inventory = Inventory::Instance();
    const int fishCount = int(tables.GetFishesOnFishery(fisheryID).size());

    id = fisheryID;
    // SetStatus compares the member id with the current fishery, so the id must be stored before
    // this call.
    SetStatus(Quest::Instance().GetFisheryLockStatus(id));
    mapIcon->SetSprite(UIManager::FisheryIconName(id));
    if (mapNameText) mapNameText->SetText(UIManager::FisheryTitleWithIndex(id));
    if (mapDescText) mapDescText->SetText("");
    // With 8 species of which 5 are caught this reads "5/8".
    if (catchedCountText)
        catchedCountText->SetText(Format("{0}/{1}", inventory.GetCatchedFishCountOnFishery(id), fishCount));
    if (starCountText)
        starCountText->SetText(
            Format("{0}/{1}", inventory.GetTotalStarOnFishery(id), fishCount * GameManager::MaxFishStarCount()));
    if (openLevelText) openLevelText->SetText(std::to_string(tables.GetFisheryOpenLevel(id)));
}

void FisheryListItem::SetStatus(FisheryStatus status)
{
    _status = status;
    // Worked out at the time of the call: if the current fishery changes later, the row keeps its
    // look until SetStatus runs again.
    const bool playing = id == StageManager::Instance().CurrentFisheryID();
    if (statusList) statusList->SetToggleObject(int(playing ? FisheryStatus::PLAYING : status));
}

void FisheryListItem::ForeseePicture() const
{
    mapIcon->Foresee();
}

void FisheryListItem::SetFocusing(bool focused)
{
    if (focusGO) focusGO->SetActive(focused);
}

} // namespace tw
