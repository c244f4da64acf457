/*
 * Draws one numbered picture as a list cell and, when pressed, stores its number as the player's
 * choice.
 */
#include "lobby/profile/ProfileListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "player/user/UserData.h"
#include "ui/UIIcons.h"

namespace tw {

TW_BEHAVIOUR(ProfileListItem, ListItem)
{
    TW_FIELDS(profileIcon, checkedGO);
}

void ProfileListItem::Set(uint64_t index, std::function<void(ListItem&)> onEvent)
{
    idx = index;
    id = static_cast<uint16_t>(index);
    onClick.Connect([this, onEvent = std::move(onEvent)] { onEvent(*this); });
    profileIcon->SetSprite(UIIcons::ProfileIconName(id));
}

void ProfileListItem::OnClick()
{
    // Stored before the base class handles the press, so that whatever follows already finds the
    // new number.
    UserData::Instance().SetProfileID(static_cast<uint8_t>(id));
    ListItem::OnClick();
}

} // namespace tw
