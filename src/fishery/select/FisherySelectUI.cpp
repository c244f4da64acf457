/*
 * Runs a panel that lists the fisheries, shows the selected one in detail and travels to it.
 * Activating the panel refills the rows, selects the current fishery and starts the opening
 * animation. A press on a row comes back through OnSelectedMap to SetSelectedFishery, which keeps
 * the id, the focus mark and the detail view in step. The go button acts on that stored id.
 */
#include "fishery/select/FisherySelectUI.h"

#include "core/rules/FisheryRules.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "fishery/select/FisheryListItem.h"
#include "foundation/SceneObjectUtil.h"
#include "player/quest/Quest.h"
#include "ui/UIManager.h"
#include "ui/lists/Rows.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {
// UpdateFishery turns a fishery's number into a line with this, so it has to agree with the number
// of columns the grid lays out.
constexpr int FISHERIES_PER_LINE = 2;
} // namespace

TW_BEHAVIOUR(FisherySelectUI, CachedBehaviour)
{
    TW_FIELDS(fisheryGrid, fisheryTemplate, detailViewItem, goButton, appearAni, showClip, hideClip, CurrentMenuID);
    TW_HANDLERS(Show, OnClickGoBattle, OnClose, OnDisappearEnd);
}

void FisherySelectUI::Show()
{
    if (GameManager::gameMode() == GameMode::RIVAL) return ToastKey("rival_ristrict");
    SetActive(true);
}

void FisherySelectUI::OnEnable()
{
    // The lobby's panel outlives many catches, which its rows count.
    FillRows();
    // Has to follow FillRows, since the focus is set by walking the rows. It also drops a
    // selection left from the last time the panel was open.
    SetSelectedFishery(StageManager::Instance().CurrentFisheryID());

    // The last lines cannot reach the top; start where the list would come to rest.
    ScrollView& view = *fisheryGrid->GetInParent<ScrollView>();
    view.SetOffset(view.Offset());

    appearAni->Play("fishery_open");
    SoundManager::Instance()->PlayEffect(showClip);
}

void FisherySelectUI::OnClose()
{
    // This just starts the animation; the panel stays active until OnDisappearEnd hides it.
    appearAni->Play("fishery_off");
    SoundManager::Instance()->PlayEffect(hideClip);
}

void FisherySelectUI::UpdateFishery()
{
    FillRows();
    const int line = (Rules::FisheryNumber(StageManager::Instance().CurrentFisheryID()) - 1) / FISHERIES_PER_LINE;
    const Flow& grid = fisheryGrid->GetFlow();
    fisheryGrid->SetAnchoredPosition({0, (grid.cell.y + grid.gap.x) * float(line)});
}

void FisherySelectUI::ForeseePictures()
{
    // The flag is set before the work, so a second call returns here.
    if (std::exchange(picturesForeseen, true)) return;
    // The rows are laid out as they will be when the panel opens on the current fishery, the list at its top.
    FillRows();
    // Fills the detail view directly and leaves the stored selection and the focus alone; OnEnable
    // sets those.
    detailViewItem->Set(StageManager::Instance().CurrentFisheryID());
    detailViewItem->ForeseePicture();
    for (const Ref<FisheryListItem>& row : fisheryList) row->ForeseePicture();
}

void FisherySelectUI::FillRows()
{
    const auto& openings = GameManager::ServerGD().LevelUpFisheryOpen;
    // Rows and openings are walked together, which relies on ShowRows giving one row for each
    // opening, in table order.
    auto opening = openings.begin();
    for (FisheryListItem* row : ShowRows(fisheryList, openings.size(), *fisheryGrid, *fisheryTemplate)) {
        const uint16_t fisheryID = (opening++)->fisheryID();
        row->SetName(SceneObjectUtil::GetDecimalStringThree(fisheryID));
        row->Set(fisheryID, [this](ListItem& item) { OnSelectedMap(item); });
    }
}

void FisherySelectUI::SetSelectedFishery(uint16_t fisheryID)
{
    _selectedFisheryID = fisheryID;
    UpdateFocusing(fisheryID);
    UpdateDetailView(fisheryID);
}

void FisherySelectUI::UpdateFocusing(uint16_t fisheryID)
{
    for (const auto& row : fisheryList) row->SetFocusing(row->id == fisheryID);
}

// A locked fishery's button is dimmed, yet still pressable, so that a press can say why it does not go.
void FisherySelectUI::UpdateDetailView(uint16_t fisheryID)
{
    detailViewItem->Set(fisheryID);
    goButton->SetDimmed(Quest::Instance().GetFisheryLockStatus(fisheryID) == FisheryStatus::LOCKED);
}

void FisherySelectUI::OnSelectedMap(const ListItem& item)
{
    // Pressing the selected row again changes nothing.
    if (item.id != _selectedFisheryID) SetSelectedFishery(item.id);
}

void FisherySelectUI::OnClickGoBattle()
{
    // The player is already there, so the panel closes without a journey.
    if (_selectedFisheryID == StageManager::Instance().CurrentFisheryID()) return Hide();
    if (Quest::Instance().GetFisheryLockStatus(_selectedFisheryID) == FisheryStatus::LOCKED)
        return ToastKey("unopenedfishery");

    // Must come before the journey, so that the host can be opened again afterwards.
    SaveShortcutToHost();
    UIManager::Instance()->GoBattle(_selectedFisheryID, GameMode::PVE);
}

void FisherySelectUI::SaveShortcutToHost() const
{
    UIManager& ui = *UIManager::Instance();
    // Two of the hosts also need the chosen fishery to reopen on it; the other two get 0. A host
    // whose id is not listed saves no shortcut.
    switch (CurrentMenuID) {
    case MenuID::GEAR: return ui.SaveShortcutUI(ShortcutID::GEAR, 0);
    case MenuID::BAIT: return ui.SaveShortcutUI(ShortcutID::BAIT, 0);
    case MenuID::FISHERYSTAR: return ui.SaveShortcutUI(ShortcutID::FISHERYSTAR, _selectedFisheryID);
    case MenuID::AQUARIUM: return ui.SaveShortcutUI(ShortcutID::AQUARIUM, _selectedFisheryID);
    default: return;
    }
}

} // namespace tw
