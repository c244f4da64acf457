#include "rival/champ/ContestFishListItem.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/Localization.h"
#include "lobby/quest/QuestBait.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

bool IsLocked(uint16_t fisheryID)
{
    return Quest::Instance().GetFisheryLockStatus(fisheryID) == FisheryStatus::LOCKED;
}

} // namespace

TW_BEHAVIOUR(ContestFishListItem, FishListItem)
{
    TW_FIELDS(fishPointText);
    TW_OPTIONAL(mapTitleText, baitDisabledGO, btnDisabledGO, equipGuideGO);
    TW_HANDLERS(OnClickGoFishing);
}

void ContestFishListItem::Set(uint16_t fishID, int32_t fishPoint)
{
    const auto bait = Inventory::Instance().GetBaitByFishID(fishID);
    SetActive(fishID != 0 && bait);
    if (!ActiveSelf()) return;

    FishListItem::Set(fishID, bait->GetFishType());
    WritePart(mapTitleText, UIManager::FisheryTitleWithIndex(bait->FisheryID()));
    ShowPart(baitDisabledGO, bait->Level() == 0);
    ShowPart(equipGuideGO, bait->Level() != 0);
    ShowPart(btnDisabledGO, IsLocked(bait->FisheryID()));
    fishPointText->SetText(std::to_string(fishPoint));
}

void ContestFishListItem::OnClickGoFishing()
{
    LogEvent(AnalyticsEvent::QUICK_FISHING_CHAMP);
    auto bait = Inventory::Instance().GetBaitByFishID(id);
    const uint16_t fisheryID = bait->FisheryID();
    if (IsLocked(fisheryID)) return ToastManager::Instance()->SetToast(Localization::Get("unopenedfishery"));
    if (bait->Level() == 0) bait = Inventory::Instance().GetFisheryBaitOnFishery(fisheryID);

    if (fisheryID == StageManager::Instance().CurrentFisheryID())
        return QuestBait::Equip(*bait, WhileAlive([this] { onBack(); }));
    UIManager::Instance()->SaveShortcutUI(ShortcutID::EQUIP, uint16_t(SortID::BAIT), bait->IDX());
    UIManager::Instance()->GoBattle(fisheryID, GameMode::PVE);
}

} // namespace tw
