/*
 * Plays a sound when it is enabled and holds the player until OnCompleteAni unlocks Back and shows
 * the continue hint. Back uses up that permission, so a repeated call does nothing.
 */
#include "store/pass/PassStartPopup.h"

#include "engine/markup/Binder.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(PassStartPopup, StackedPopup)
{
    TW_FIELDS(tapToContinueGO, effectClip);
    TW_HANDLERS(OnCompleteAni);
}

void PassStartPopup::OnEnable()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

void PassStartPopup::OnCompleteAni()
{
    backEnabled = true;
    tapToContinueGO->SetActive(true);
}

void PassStartPopup::Back()
{
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

} // namespace tw
