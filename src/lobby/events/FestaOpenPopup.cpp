/*
 * Opens the festa's notice and fills in its end through ShowFestaEnd, which the festa page of
 * UIManualPopup calls too.
 */
#include "lobby/events/FestaOpenPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/event/GameEventManager.h"

namespace tw {

void ShowFestaEnd(Text& label)
{
    // Hours run to 24, so nine in the evening reads 21:00.
    if (const auto festa = GameEventManager::Instance().GetGameEventData(GameEventID::FISHING_FESTA))
        label.SetText(festa->EndDateTime().ToString("yyyy.MM.dd HH:mm"));
}

TW_BEHAVIOUR(FestaOpenPopup, AnimatedPopup)
{
    TW_FIELDS(endTime);
}

void FestaOpenPopup::Create()
{
    Build<FestaOpenPopup>("FestaOpenPopup").Init();
}

void FestaOpenPopup::Init()
{
    Open();
    ShowFestaEnd(*endTime);
}

} // namespace tw
