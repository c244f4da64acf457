#pragma once

#include "Report.h"

/// Each of these wants a process of its own, so that none finds another's memory or graphics driver.
namespace tw::Sections {

/// Whole frames in the heaviest lobby, a fight there and a full aquarium, against a flat fill of the screen.
void Frames(Report& report);

/// The same scenes and a screen of 300 widgets, on a driver that draws nothing.
void GameSide(Report& report);

/// The longest frame while each screen opens for the first time.
void Screens(Report& report);

/// The time from opening a screen of many pictures made in pieces to its last picture, first and again.
void Pictures(Report& report);

/// The time and the memory of a hundred changes of fishery.
void Travel(Report& report);

/// The real program, from its start to the lobby.
void Launch(Report& report);

/// The real main loop behind a minimised window.
void Minimised(Report& report);

} // namespace tw::Sections
