/*
 * Flips the lock of a filled slot and reports the tap; an empty slot, with ID 0, ignores it.
 */
#include "gear/workshop/OptionChangeListItem.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(OptionChangeListItem, OptionListItem)
{
    TW_FIELDS(lockedGO, unlockedGO);
    TW_HANDLERS(OnSelected);
}

void OptionChangeListItem::OnSelected()
{
    if (id == 0) return;
    const bool locked = !Locked();
    lockedGO->SetActive(locked);
    unlockedGO->SetActive(!locked);
    // The listener counts the locked slots, so the lock must have changed by now.
    OnClick();
}

} // namespace tw
