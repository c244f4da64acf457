/*
 * Guards one job at a time with a flag that blocks closing and, together with unavailability,
 * decides whether the button is covered.
 */
#include "gear/workshop/WorkshopPopup.h"

#include "engine/markup/Binder.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(WorkshopPopup, AnimatedPopup)
{
    TW_FIELDS(blockingBtnGO, successFx, effectClip);
}

void WorkshopPopup::Close()
{
    // A refused close is dropped, not remembered for when the job ends.
    if (!processing) AnimatedPopup::Close();
}

void WorkshopPopup::BeginJob()
{
    processing = true;
    UpdateCover();
    SoundManager::Instance()->PlayEffect(effectClip);
}

void WorkshopPopup::EndJob()
{
    processing = false;
    UpdateCover();
}

void WorkshopPopup::SetUnavailable(bool value)
{
    unavailable = value;
    UpdateCover();
}

void WorkshopPopup::Celebrate()
{
    // Switched off first, so that an effect still active from the last job starts again.
    successFx->SetActive(false);
    successFx->SetActive(true);
}

} // namespace tw
