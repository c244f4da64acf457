/*
 * Counts one battle item's owned and spent units and keeps its selection, which is written to the
 * preferences under a key for each item type.
 */
#include "player/user/EncExpItem.h"

#include "foundation/PrefKey.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "player/inventory/Inventory.h"

namespace tw {
namespace {

std::string SelectionKey(ExpItemType type)
{
    return KeyText(PrefKey::CheckedExpItem_, static_cast<int>(type));
}

} // namespace

EncExpItem::EncExpItem(const ExpItem& stored)
    : type(stored.type), count(stored.count), usedCount(stored.usedCount),
      checked(Platform::Preferences().GetInt(SelectionKey(type)) != 0)
{
    if (count <= 0) SetChecked(false);
}

bool EncExpItem::Checked() const
{
    if (type != ExpItemType::BITE) return checked;
    const auto& bait = Inventory::Instance().EquippedBait();
    // With no bait equipped the item also reads as unselected, though the stored choice is kept.
    return checked && bait && !bait->IsFisheryBait();
}

void EncExpItem::SetChecked(bool value)
{
    checked = value;
    Platform::Preferences().SetInt(SelectionKey(type), value ? 1 : 0);
}

bool EncExpItem::UseItem(bool free)
{
    if (count <= 0) return false;
    if (!free) {
        // With 3 owned and none spent, one use leaves 2 owned and sets both used counts to 1.
        --count;
        tempCount = ++usedCount;
    }
    return true;
}

void EncExpItem::ResetCount()
{
    usedCount = 0;
    if (count == 0) checked = false;
}

} // namespace tw
