#pragma once

#include <string>
#include <string_view>

/// Facts about the device, and the way out of the game.
namespace tw::MUtil {

std::string GetDeviceID();
std::string GetDeviceModel();

/// The three-letter code of the device's region, or "Unknown".
std::string GetCountryCode();

/// The game's code for the device's language.
std::string GetLanguageCode();

/// The game's code for a language as DeviceService names it: "EN" for one that the game lacks, else "PB" in Brazil.
std::string ConvertToISO639Code(std::string_view language, std::string_view countryCode);

/// Width over height.
float GetScreenAspect();

/// The one way that the game ends itself.
void QuitGame();

} // namespace tw::MUtil
