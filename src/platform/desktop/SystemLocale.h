#pragma once

#include <string>
#include <string_view>

namespace tw {

/// A language and a region in the forms that DeviceService gives them in.
struct SystemLocale {
    std::string language;
    std::string region;

    /// From a name such as "pt_BR.UTF-8".
    static SystemLocale Parse(std::string_view name);

    /// The one that the player's desktop is set to.
    static SystemLocale FromEnvironment();
};

} // namespace tw
