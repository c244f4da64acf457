/*
 * Fills a grid with one fishery's baits and keeps one of them in focus, drawn large in detailItem.
 * Init builds the grid before it moves the focus, because the focus works on the cells and the
 * equipped id that InitBait leaves behind. The equip and upgrade buttons act on whatever
 * detailItem holds. Changes made while something lay above are picked up in OnTop, once OnBottom
 * has flagged them; an accepted equip moves the marks without filling the cells again.
 */
#include "gear/bait/BaitUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/SceneObjectUtil.h"
#include "gear/bait/BaitUpgradePopup.h"
#include "gear/bait/DetailBaitListItem.h"
#include "gear/bait/InvenBaitListItem.h"
#include "player/inventory/Inventory.h"
#include "store/shop/StoreUI.h"
#include "ui/UIManager.h"
#include "ui/lists/Rows.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

/// The last two digits of a bait's id are its place in the grid.
constexpr int BAIT_IDS_PER_FISHERY = 100;
constexpr int GRID_ROWS = 2;

} // namespace

TW_BEHAVIOUR(BaitUI, StackedUI)
{
    TW_FIELDS(baitGrid, baitTemplate, detailItem, fisheryText, fisheryIcon, fisherySelectUI, bgm);
    TW_HANDLERS(OnClickEquip, OnClickUpgradeOpen, OnClickLockedCover, OnClickFisherySelect, OnClickGoBaitStore);
}

void BaitUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
    fisherySelectUI->Hide();
}

void BaitUI::Init(uint16_t fisheryID, uint16_t baitID)
{
    Open();
    _fisheryID = fisheryID;
    fisheryText->SetText(UIManager::FisheryTitleWithIndex(fisheryID));
    fisheryIcon->SetSprite(UIManager::FisheryIconName(fisheryID));
    InitBait();

    // Away from the current fishery no bait counts as equipped.
    const uint16_t usual = _equippedBaitID != 0 || baitList.empty() ? _equippedBaitID : baitList.front()->id;
    // A fishery without baits ends up with focus 0 when no bait was asked for.
    SetFocusedBait(baitID != 0 ? baitID : usual);
    ScrollTo(baitID);
}

void BaitUI::InitBait()
{
    SharedList<EncInvenBaitEx> baits = Inventory::Instance().GetBaitOnFishery(_fisheryID);
    // Highest FishSorting first, and the lower id first among equals: (5, 102), (5, 104), (3,
    // 101).
    std::ranges::sort(baits, {}, [](const auto& bait) { return std::pair(-bait->FishSorting(), bait->ID()); });

    baitList.clear();
    _equippedBaitID = 0;
    for (InvenBaitListItem* cell : ShowRows(cells, baits.size(), *baitGrid, *baitTemplate)) {
        // The number of cells already listed is the index of the next bait, so each pass must add
        // exactly one to baitList.
        EncInvenBaitEx& bait = *baits[baitList.size()];
        cell->SetName(SceneObjectUtil::GetDecimalStringThree(std::ssize(baitList)));
        cell->Set(bait, [this](const ListItem& selected) { OnSelectedItem(selected); });
        // Cleared after the cell is filled, so the cell still receives the bait as new.
        bait.isNew = false;
        if (bait.Equipped()) _equippedBaitID = bait.ID();
        baitList.emplace_back(cell);
    }
}

void BaitUI::ScrollTo(uint16_t baitID)
{
    const Flow& grid = baitGrid->GetFlow();
    // Bait 1207 has place 7, and 7 / 2 puts it in column 3, counted from 0. Bait 0 gives column 0,
    // so opening on the equipped bait leaves the grid at its start.
    const int column = baitID % BAIT_IDS_PER_FISHERY / GRID_ROWS;
    baitGrid->GetInParent<ScrollView>()->SetOffset((grid.cell.x + grid.gap.x) * float(column));
}

void BaitUI::SetFocusedBait(uint16_t baitID)
{
    _focusedBaitID = baitID;
    for (const Ref<InvenBaitListItem>& cell : baitList) cell->SetFocusing(cell->id == baitID);
    RefreshItems();
}

void BaitUI::SetEquippedBait(uint16_t baitID)
{
    _equippedBaitID = baitID;
    for (const Ref<InvenBaitListItem>& cell : baitList) cell->SetEquipped(cell->id == baitID);
    detailItem->SetEquipped(detailItem->id == baitID);
}

void BaitUI::RefreshItems()
{
    // A focus that the inventory lacks hides the detail view and leaves the cells alone.
    const auto bait = Inventory::Instance().GetBaitByID(_focusedBaitID);
    detailItem->SetActive(bait != nullptr);
    if (!bait) return;
    detailItem->Set(*bait);
    for (const Ref<InvenBaitListItem>& cell : baitList)
        if (cell->id == _focusedBaitID) cell->Set(*bait);
}

void BaitUI::UpdateBait()
{
    for (const Ref<InvenBaitListItem>& cell : baitList)
        if (const auto bait = Inventory::Instance().GetBaitByID(cell->id)) cell->Set(*bait);
}

void BaitUI::OnTop()
{
    StackedUI::OnTop();
    // The flag is read and cleared in one step, so one return redraws once; the grid keeps its
    // cells and their order.
    if (!std::exchange(BaitUpdated, false)) return;
    UpdateBait();
    RefreshItems();
}

void BaitUI::OnBottom(bool fullscreen)
{
    StackedUI::OnBottom(fullscreen);
    BaitUpdated = true;
}

void BaitUI::OnSelectedItem(const ListItem& cell)
{
    if (cell.id != _focusedBaitID) SetFocusedBait(cell.id);
}

// The focus can move while the request is being resent, so the reply goes by what was sent.
void BaitUI::OnClickEquip()
{
    // Index and id are copied now. The inventory takes an accepted change even if the screen has
    // gone by then; only the marks need the screen.
    const auto onEquipEnd = [idx = detailItem->idx, id = detailItem->id,
                             screen = Ref<BaitUI>(this)](const Reply& reply) {
        if (!Inventory::EquipAccepted(reply)) return;
        Inventory::Instance().EquipBait(idx);
        if (screen) screen->SetEquippedBait(id);
    };
    Inventory::Instance().SendEquipGear(detailItem->sortid, detailItem->idx, onEquipEnd);
}

void BaitUI::OnClickUpgradeOpen()
{
    BaitUpgradePopup::Create(detailItem->idx);
}

// A bait not caught yet can be neither equipped nor upgraded, and a fishery's own bait grows with its stars alone.
void BaitUI::OnClickLockedCover()
{
    const auto bait = Inventory::Instance().GetBait(detailItem->idx);
    if (!bait) return;
    if (bait->IsFisheryBait())
        return ToastKey(bait->Level() >= BaitListItem::TOP_FISHERY_LEVEL ? "nomoreupgrade" : "bait_fishery_grows");
    // Any level above 0 is taken here to be the top one.
    ToastKey(bait->Level() == 0 ? "bait_locked_hint" : "nomoreupgrade");
}

void BaitUI::OnClickFisherySelect()
{
    fisherySelectUI->Show();
}

void BaitUI::OnClickGoBaitStore()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_BAITSTORE);
    UIManager::Instance()->GoShortcutUI(ShortcutID::STORE, uint16_t(StoreUI::Tabs::BAIT));
}

} // namespace tw
