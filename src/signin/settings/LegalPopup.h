#pragma once

#include "ui/stack/AnimatedPopup.h"

#include <string>

namespace tw {

/// The game's own terms and privacy policy, for a build that has no web pages for them.
class LegalPopup : public AnimatedPopup {
public:
    static void Declare(Binder<LegalPopup>& bind);

    /// Opens the page in the browser; without an address, this popup instead.
    static void ShowPageOrText(const std::string& url);
};

} // namespace tw
