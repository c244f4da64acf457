/*
 * Closes popups without animation and supplies the root they are built under.
 */
#include "ui/stack/StackedPopup.h"

#include "engine/markup/Binder.h"
#include "ui/popups/PopupManager.h"

namespace tw {

TW_BEHAVIOUR(StackedPopup, CachedBehaviour)
{
    TW_FIELDS(destroyOnBack);
    TW_HANDLERS(Back);
}

void StackedPopup::Back()
{
    // Keeps a repeated call from raising onBack twice.
    if (!StackManager::Contains(*this)) return;
    HideOrDestroy();
    PopAndNotify();
}

Node& StackedPopup::PopupRoot()
{
    return PopupManager::Instance()->CurrentRoot();
}

} // namespace tw
