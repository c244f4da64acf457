#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tw {

/// The settings of this build. The app may change them before the title is shown.
struct GameInfo {
    /// The one in force, until the next shutdown.
    static GameInfo& Current();

    /// Whether there is an odds page to link to. It is for Korean devices only.
    bool OffersItemOdds() const;

    int32_t live_gameVersion = 0; ///< 10203 for version 1.2.3.
    int32_t live_gameID = 1;
    std::string live_baseip = "127.0.0.1"; ///< The host that is asked for the server status.
    std::string Player_Version;
    int32_t Player_BundleVersionCode = 1;

    // Where the pictures of linked accounts come from. Without a base address there are none.
    std::string live_googleapikey;
    std::string googleProfileBase;
    std::string facebookGraphBase;

    // The game's web pages, and where the support mail goes. Without an address the game shows its own terms and
    // privacy text, and has no button for the odds page or the mail.
    std::string webHost;
    std::string koreanTermsURL;
    std::string globalTermsURL;
    std::string itemOddsURL;
    std::string supportMail;

    /// The ads service's unit for each AdType, in its order.
    std::array<std::string, 8> adUnitIds{"test-rewarded", "free-bait",         "free-item",     "minigame-reward",
                                         "free-gacha",    "test-interstitial", "battle-result", "game-resume"};
};

} // namespace tw
