#pragma once

#include <cstdint>
#include <string>

/// Finding one's way about the screens.
namespace tw::Screens {

/// Sits through adverts, opens packs and presses Back until that screen is on top and stays there. Throws at a message
/// box, which a player who asks only for what they can have never sees.
void BackTo(std::string_view screen);
void BackToLobby();

/// Taps a control of the screen, and sees off whatever that brings up.
void TapAndReturn(std::string_view screen, std::string_view control);

/// The path of the row that shows the rod, line or bait with that index.
std::string RowOf(std::string_view rows, uint64_t idx);

} // namespace tw::Screens
