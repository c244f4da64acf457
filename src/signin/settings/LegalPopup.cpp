/*
 * Opens the given address, or builds and opens the popup from its template when the address is
 * empty.
 */
#include "signin/settings/LegalPopup.h"

#include "engine/markup/Binder.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"

namespace tw {

TW_BEHAVIOUR(LegalPopup, AnimatedPopup) {}

void LegalPopup::ShowPageOrText(const std::string& url)
{
    if (url.empty())
        Build<LegalPopup>("LegalPopup").Open();
    else
        Platform::Device().OpenWebAddress(url);
}

} // namespace tw
