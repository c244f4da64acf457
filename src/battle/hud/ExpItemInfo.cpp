/*
 * Links the rows of the battle item panel to the player's item records. ExpItemInfo hands each row
 * a record whenever OnExpItem fires; the row then draws itself from that record and writes the
 * player's choice back to it. What a row shows and what its record stores are separate, and can
 * differ while the item is covered.
 */
#include "battle/hud/ExpItemInfo.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/UIHooks.h"
#include "ui/UIIcons.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

constexpr Color SELECTED{0, 218.0f / 255, 1, 128.0f / 255};
constexpr Color NOT_SELECTED{0, 0, 0, 128.0f / 255};

// False with no bait equipped as well as with a fishery bait, so BITE is blocked in both cases.
bool HasTargetBait()
{
    const auto& bait = Inventory::Instance().EquippedBait();
    return bait && !bait->IsFisheryBait();
}

} // namespace

TW_BEHAVIOUR(ExpItemListItem, ListItem)
{
    TW_FIELDS(itemBg, itemIcon, countText, checkedGo, disabledGo, blockingGo);
    TW_HANDLERS(OnClickItem);
}

void ExpItemListItem::Set(EncExpItem& item)
{
    // Keeps the address, not a copy, so the record must outlive the row's use of it.
    _item = &item;
    itemIcon->SetSprite(UIIcons::ExpItemIconName(item.Type()));
    UpdateState();
}

// Only reads the record. If a selected item runs out, the row looks unselected but the record
// stays checked, so the selection shows again once the count is above 0.
void ExpItemListItem::UpdateState()
{
    if (!_item) return;
    const bool blocked = Shows(ExpItemType::BITE) && !HasTargetBait();
    const bool usable = _item->Count() > 0 && !blocked;
    countText->SetText(std::to_string(_item->Count()));
    disabledGo->SetActive(!usable);
    blockingGo->SetActive(blocked);
    SetChecked(usable && _item->Checked());
}

void ExpItemListItem::OnClickItem()
{
    if (!_item) return;
    // disabledGo doubles as the row's usable flag, last set by UpdateState. Returning here keeps a
    // press from overwriting the stored selection.
    if (disabledGo->ActiveSelf()) return SayWhyCovered();
    SetChecked(!_checked);
    _item->SetChecked(_checked);
}

// A covered item keeps its selection, so the press only says what would uncover it. The padlock comes first: an item
// bought now would still wait for a bait that draws one fish.
void ExpItemListItem::SayWhyCovered() const
{
    if (blockingGo->ActiveSelf()) return ToastKey("lobby_item_needs_fish_bait");
    ToastManager::Instance()->SetToast(
        Localization::Get("lobby_item_none_left", UIManager::ItemTitle(ToSortID(_item->Type()))));
}

// Changes the display and _checked alone; OnClickItem is what stores the choice in the record.
void ExpItemListItem::SetChecked(bool checked)
{
    _checked = checked;
    itemBg->SetColor(checked ? SELECTED : NOT_SELECTED);
    checkedGo->SetActive(checked);
}

bool ExpItemListItem::Shows(ExpItemType type) const
{
    return _item && _item->Type() == type;
}

TW_BEHAVIOUR(ExpItemInfo, CachedBehaviour)
{
    TW_FIELDS(items);
    TW_HANDLERS(OnClickInfoBtn);
}

void ExpItemInfo::Awake()
{
    UserData::Instance().OnExpItem.Connect(this, &ExpItemInfo::UpdateItem);
}

void ExpItemInfo::UpdateItem()
{
    const auto owned = UserData::Instance().MyExpItems();
    // Rows and records are paired by position, and the shorter list sets the limit. A row left
    // over keeps what it had, which is null if it was never bound.
    for (size_t i = 0; i < std::min(items.size(), owned.size()); ++i) items[i]->Set(owned[i]);
}

// Redraws from the records already bound, for changes such as another bait that alter what is
// usable. Unbound rows skip it.
void ExpItemInfo::Refresh()
{
    for (const auto& row : items) row->UpdateState();
}

ExpItemListItem* ExpItemInfo::GetListItem(ExpItemType item_type) const
{
    const auto found = std::ranges::find_if(items, [&](const auto& row) { return row->Shows(item_type); });
    return found == items.end() ? nullptr : found->Get();
}

void ExpItemInfo::OnClickInfoBtn()
{
    UIHooks::Current().openHelp(MenuID::EXPITEM);
}

} // namespace tw
