/*
 * Holds the settings in force, which start out with the build's version.
 */
#include "foundation/GameInfo.h"

#include "core/Shutdown.h"
#include "core/Strings.h"
#include "foundation/MUtil.h"

namespace tw {

namespace {

// "1.2.3" runs through 1 and 102 to 10203. A part that is no number counts as 0.
int32_t VersionNumber(std::string_view label)
{
    int32_t number = 0;
    for (const std::string_view part : Split(label, '.'))
        number = number * 100 + ParseNumber<int32_t>(part).value_or(0);
    return number;
}

GameInfo current{.live_gameVersion = VersionNumber(TIDEWHIRL_VERSION), .Player_Version = TIDEWHIRL_VERSION};
// Declared after `current`, which must be initialised first.
const ResetOnShutdown reset{current};

} // namespace

GameInfo& GameInfo::Current()
{
    return current;
}

bool GameInfo::OffersItemOdds() const
{
    return !itemOddsURL.empty() && MUtil::GetLanguageCode() == "KO";
}

} // namespace tw
