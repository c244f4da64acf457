#include "lobby/hub/LockedUI.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/user/UserData.h"

namespace tw {

TW_BEHAVIOUR(LockedUI, Behaviour)
{
    TW_FIELDS(level, blockingGo);
    TW_OPTIONAL(levelText);
}

void LockedUI::Refresh()
{
    blockingGo->SetActive(UserData::Instance().Level() < level);
    if (levelText) levelText->SetText(Format("LV {0}", level));
}

} // namespace tw
