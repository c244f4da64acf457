/*
 * Runs the gear screen: one shelf per tab, and a detail view and 3D model that follow the focused
 * piece of the current tab. Init builds both shelves, then selects a fishery and tab; selecting a
 * row, switching tabs or changing gear ends in UpdateDetailView, which looks the piece up in the
 * inventory again. The buttons act on the kind and index held by the detail view. Equipping waits
 * for a reply, and Back is held off until it arrives.
 */
#include "gear/GearUI.h"

#include "battle/Battle.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/MUtil.h"
#include "gear/GearShelf.h"
#include "gear/GearShowcase.h"
#include "gear/rows/InvenGearListItem.h"
#include "gear/workshop/GearExchangePopup.h"
#include "gear/workshop/GearOptionPopup.h"
#include "gear/workshop/GearUpgradePopup.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

constexpr std::array ALL_TABS{GearUI::Tabs::ROD, GearUI::Tabs::LINE};

constexpr float WIDE_ASPECT = 1.4f;
constexpr Vec2 WIDE_TITLE_SIZE{400, 64};
constexpr Vec2 NARROW_TITLE_SIZE{230, 64};

} // namespace

TW_BEHAVIOUR(GearUI, StackedUI)
{
    TW_FIELDS(fisheryTitleText, mapIcon, detailViewItem, model3D, fisherySelectUI, bgClip, tabToggles, tabDots,
              shelves);
    TW_HANDLERS(OnChangeTab_Rod, OnChangeTab_Line, OnClickEquip, OnClickLock, OnClickUpgradeOpen,
                OnClickOptionChangeOpen);
    TW_HANDLERS(OnClickExchangeOpen, OnClickStore, OnClickFisherySelect);
}

void GearUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgClip);
    fisherySelectUI->Hide();
}

void GearUI::Init(Tabs tab, uint16_t fisheryID)
{
    Open();
    for (const Tabs each : ALL_TABS) Inventory::Instance().LoadLockStatus(GearKindOf(each));
    // An aspect of 1.78 gets the title 400 wide, one of 1.33 the title 230 wide; exactly 1.4
    // counts as narrow.
    fisheryTitleText->SetSize(MUtil::GetScreenAspect() > WIDE_ASPECT ? WIDE_TITLE_SIZE : NARROW_TITLE_SIZE);
    _currentFisheryID = fisheryID;
    // The lists come first because building them finds the equipped pieces, which InitTab then
    // focuses.
    InitLists();
    InitTab(tab, fisheryID);
}

void GearUI::InitTab(Tabs tab, uint16_t fisheryID)
{
    _currentFisheryID = fisheryID;
    // Set before FocusEquipped, whose detail update already reads the current tab.
    _currentTab = tab;
    fisheryTitleText->SetText(UIManager::FisheryTitleWithIndex(fisheryID));
    mapIcon->SetSprite(UIManager::FisheryIconName(fisheryID));
    FocusEquipped();
    ChangeTab(tab);
}

void GearUI::ChangeTab(Tabs tab)
{
    tabToggles.at(size_t(tab))->SetIsOn(true);
}

void GearUI::ShowTab(Tabs tab, bool isOn)
{
    Shelf(tab).SetActive(isOn);
    // A tab being switched off leaves _currentTab alone, so it does not matter whether the off or
    // the on call comes first.
    if (!isOn) return;
    _currentTab = tab;
    UpdateDetailView();
}

void GearUI::InitList(Tabs tab)
{
    // The callback holds a plain this, so a row must not call it once the screen is gone.
    const bool upgradable = Shelf(tab).Build(_currentFisheryID, [this](ListItem& row) { OnSelectedItem(row); });
    tabDots.at(size_t(tab))->SetActive(upgradable);
}

void GearUI::InitLists()
{
    for (const Tabs tab : ALL_TABS) InitList(tab);
}

void GearUI::RefreshItems(SortID kind)
{
    GearUI* const screen = Instance();
    // Callers need not know whether the screen exists; without one there is nothing to refresh.
    if (!screen) return;
    screen->InitList(GearTabOf(kind));
    screen->UpdateDetailView();
}

void GearUI::FocusEquipped()
{
    for (const auto& shelf : shelves) shelf->SetFocused(shelf->Equipped());
    UpdateDetailView();
}

void GearUI::OnSelectedItem(const ListItem& item)
{
    if (item.idx == Shelf(_currentTab).Focused()) return;
    Shelf(_currentTab).SetFocused(item.idx);
    UpdateDetailView();
}

void GearUI::UpdateDetailView()
{
    const auto gear = Inventory::Instance().GetGear(GearKindOf(_currentTab), Shelf(_currentTab).Focused());
    // If the focused piece is no longer in the inventory, the view keeps what it showed before.
    if (!gear) return;
    detailViewItem->Set(*gear);
    model3D->Show(gear->SID(), gear->ID());
}

void GearUI::OnClickEquip()
{
    // Kind and index are copied because the detail view may show another piece by the time the
    // reply comes.
    const SortID kind = detailViewItem->sortid;
    const uint64_t idx = detailViewItem->idx;
    bChangingGear = true;
    // The screen is held by Ref and tested at the end, so an accepted change still reaches the
    // inventory and a running battle when the screen has gone.
    Inventory::Instance().SendEquipGear(kind, idx, [screen = Ref<GearUI>(this), kind, idx](const Reply& reply) {
        const bool accepted = Inventory::EquipAccepted(reply);
        // The inventory changes before OnEquipEnd, which refreshes the row and the detail view
        // from it.
        if (accepted) Inventory::Instance().Equip(kind, idx);
        if (accepted && kind == SortID::ROD && Battle::Instance()) Battle::Instance()->SetRod();
        if (screen) screen->OnEquipEnd(kind, idx, accepted);
    });
}

void GearUI::OnEquipEnd(SortID kind, uint64_t idx, bool accepted)
{
    // Cleared before the result is looked at, so a refusal also lets Back work again.
    bChangingGear = false;
    if (!accepted) return onEquipRefused();
    GearShelf& shelf = Shelf(GearTabOf(kind));
    shelf.SetEquipped(idx);
    shelf.UpdateItem(idx);
    UpdateDetailView();
}

void GearUI::OnClickLock()
{
    const SortID kind = detailViewItem->sortid;
    Inventory::Instance().ChangeLockState(kind, detailViewItem->idx);

    // Saved at once: not every way off this screen passes through Back.
    Inventory::Instance().SaveLockStatus(kind);
    Shelf(GearTabOf(kind)).UpdateItem(detailViewItem->idx);
    UpdateDetailView();
}

void GearUI::OnClickUpgradeOpen()
{
    GearUpgradePopup::Create(detailViewItem->sortid, detailViewItem->idx);
}

void GearUI::OnClickOptionChangeOpen()
{
    GearOptionPopup::Create(detailViewItem->sortid, detailViewItem->idx);
}

void GearUI::OnClickExchangeOpen()
{
    // The focus must rest on something that cannot be exchanged away.
    FocusEquipped();
    GearExchangePopup::Create(GearKindOf(_currentTab), _currentFisheryID);
}

void GearUI::OnClickStore()
{
    Store::GoCardpackStore();
}

void GearUI::OnClickFisherySelect()
{
    fisherySelectUI->Show();
}

void GearUI::OnBottom(bool fullscreen)
{
    StackedUI::OnBottom(fullscreen);
    // Or-ing keeps an earlier mark: once something fullscreen has covered the screen, a later
    // cover that is not fullscreen does not cancel the rebuild.
    GearUpdated |= fullscreen;
}

void GearUI::OnTop()
{
    StackedUI::OnTop();
    // Takes the mark and clears it in one step, so the lists are rebuilt once per marking. The
    // focused indexes survive the rebuild.
    if (!std::exchange(GearUpdated, false)) return;
    InitLists();
    UpdateDetailView();
}

void GearUI::Back()
{
    // While an equip request is open the call is dropped, not queued, so the player has to go back
    // again afterwards.
    if (!bChangingGear) StackedUI::Back();
}

} // namespace tw
