/*
 * Puts service screens under the overlay root, tells whether one is there, and closes a screen,
 * through its own Close, on the Escape key.
 */
#include "signin/services/ServiceScreen.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Input.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(ServiceScreen, CachedBehaviour)
{
    TW_HANDLERS(Close);
}

Node& ServiceScreen::Root()
{
    return UIManager::Instance()->OverlayRoot();
}

bool ServiceScreen::AnyIsShowing()
{
    return Root().GetInChildren<ServiceScreen>() != nullptr;
}

void ServiceScreen::LateUpdate()
{
    if (Input::KeyDown(Key::ESCAPE)) Close();
}

} // namespace tw
