/*
 * Passes on facts from the platform's device service, with the language turned into the game's own
 * code, and ends the game. GetLanguageCode looks up language and region, while ConvertToISO639Code
 * works from its arguments alone.
 */
#include "foundation/MUtil.h"

#include "engine/ui/Canvas.h"
#include "foundation/AnalyticsEvent.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"

namespace tw {

namespace {

// Names are compared whole, so "zh-Hant" needs its entry beside "zh".
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_CODES_ISO_639[] = {
    {"", "EN"},        {"ko", "KO"}, {"en", "EN"}, {"ja", "JA"}, {"zh-Hant", "CT"},
    {"es", "ES"},      {"de", "DE"}, {"pt", "PT"}, {"ru", "RU"}, {"zh", "CN"},
    {"zh-Hans", "CN"}, {"fr", "FR"}, {"th", "TH"}, {"it", "IT"}, {"vi", "VI"}};

} // namespace

std::string MUtil::GetDeviceID()
{
    return Platform::Device().Id();
}

std::string MUtil::GetDeviceModel()
{
    return Platform::Device().Model();
}

std::string MUtil::GetCountryCode()
{
    const std::string region = Platform::Device().Region();
    return region.empty() ? "Unknown" : region;
}

std::string MUtil::GetLanguageCode()
{
    return ConvertToISO639Code(Platform::Device().Language(), GetCountryCode());
}

std::string MUtil::ConvertToISO639Code(std::string_view language, std::string_view countryCode)
{
    for (const auto& [name, code] : LANGUAGE_CODES_ISO_639)
        if (name == language) return std::string(countryCode == "BRA" ? "PB" : code);
    return "EN";
}

float MUtil::GetScreenAspect()
{
    const Vec2 size(Canvas::ScreenSize());
    return size.x / size.y;
}

void MUtil::QuitGame()
{
    // Logged first, while the game is sure to be still running.
    LogEvent(AnalyticsEvent::EXIT_GAME);
    Platform::Device().RequestQuit();
}

} // namespace tw
