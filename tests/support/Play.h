#pragma once

#include "driver/Session.h"
#include "ui/MenuID.h"

#include <gmock/gmock.h>

namespace tw {

/// A test of the whole game. Any fault, such as an exception in a step or a missing sprite or text, fails it.
class Play : public testing::Test, public Session {
protected:
    Play();
    ~Play() override { Quit(); }
};

/// A walk through screens. tools/tour runs these with a folder for the pictures, a window size and a language in
/// TIDEWHIRL_TOUR, TIDEWHIRL_TOUR_SIZE and TIDEWHIRL_TOUR_LANGUAGE, so they must not rely on English texts.
class Tour : public Play {
protected:
    Tour();

    /// Lets things ease in for that long, checks that every text fits, and saves the picture if there is a folder.
    void Shot(std::string_view name, float afterSeconds = 1);
};

/// Opens the screen directly, for a test that is not about the way there.
void OpenMenu(MenuID menu, std::string value1 = {}, std::string value2 = {});

} // namespace tw
