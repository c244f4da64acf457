/*
 * Fills a grid with the available pictures and marks one of them: the player's own at first, then
 * the one last pressed.
 */
#include "lobby/profile/UserProfileInfo.h"

#include "engine/markup/Binder.h"
#include "foundation/SceneObjectUtil.h"
#include "lobby/profile/ProfileListItem.h"
#include "player/user/UserData.h"
#include "ui/UIIcons.h"
#include "ui/lists/Rows.h"

namespace tw {

TW_BEHAVIOUR(UserProfileInfo, Behaviour)
{
    TW_FIELDS(profileGrid, cellTemplate);
}

void UserProfileInfo::Init()
{
    ShowRows(profileList, UIIcons::profileCount, *profileGrid, *cellTemplate, [this](ProfileListItem& cell) {
        // The place among the siblings becomes the picture number, so the grid's order must match
        // the numbering.
        const int number = cell.GetNode().SiblingIndex();
        cell.SetName(SceneObjectUtil::GetDecimalStringThree(number));
        cell.Set(number, [this](ListItem& chosen) { SetFocused(chosen.idx); });
    });
    SetFocused(UserData::Instance().ProfileID());
}

void UserProfileInfo::SetFocused(uint64_t index)
{
    // Visiting every cell also clears the former mark.
    for (const auto& cell : profileList) cell->SetFocusing(cell->idx == index);
}

} // namespace tw
