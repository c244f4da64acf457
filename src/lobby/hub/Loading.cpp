/*
 * Runs the cover's two fades, with checkLoad as the signal between them: a routine looks at it
 * each frame and starts the fade out once it is cleared.
 */
#include "lobby/hub/Loading.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(Loading, Behaviour)
{
    TW_FIELDS(fadeInGO, fadeOutGO);
    TW_HANDLERS(OnCompleteFadeIn, OnCompleteFadeOut);
}

void Loading::Init()
{
    checkLoad = false;
    fadeInGO->SetActive(true);
    fadeOutGO->SetActive(false);
}

void Loading::OnCompleteFadeIn()
{
    // Set before the routine starts, which would otherwise fade out at once.
    checkLoad = true;
    StartRoutine(WaitForLoad());
}

Routine Loading::WaitForLoad()
{
    while (checkLoad) co_await NextFrame();
    fadeInGO->SetActive(false);
    fadeOutGO->SetActive(true);
}

} // namespace tw
