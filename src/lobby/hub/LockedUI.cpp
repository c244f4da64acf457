/*
 * Keeps one lobby menu behind a player level. A change of level and a call from the lobby both
 * lead to Refresh, which works out the whole look from the current level and keeps no state of its
 * own.
 */
#include "lobby/hub/LockedUI.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "player/user/UserData.h"
#include "ui/popups/ToastManager.h"

namespace tw {

TW_BEHAVIOUR(LockedUI, Behaviour)
{
    TW_FIELDS(level, menu, blockingGo);
    TW_OPTIONAL(levelText);
    TW_HANDLERS(OnClickCover);
}

void LockedUI::Awake()
{
    UserData::Instance().OnLevel.Connect(this, [this](int32_t) { Refresh(); });
}

void LockedUI::Refresh()
{
    // The named level is already open: with `level` 5, a player at 4 gets the cover and one at 5
    // the menu.
    const bool locked = UserData::Instance().Level() < level;
    blockingGo->SetActive(locked);
    // Unseen but active, so that it keeps its room and its clocks.
    menu->SetAlpha(locked ? 0 : 1);
    if (levelText) levelText->SetText(Format("LV {0}", level));
}

void LockedUI::OnClickCover()
{
    ToastManager::Instance()->SetToast(Localization::Get("lobby_opens_at_level", level));
}

} // namespace tw
