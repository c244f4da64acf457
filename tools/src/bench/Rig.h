#pragma once

#include "driver/Session.h"
#include "platform/Window.h"

namespace tw {

/// What a stretch of frames cost, with one entry for each frame.
struct Recording {
    std::vector<double> millis;
    std::vector<double> processorMillis;
    /// Of the game's own thread, which feeds the renderer's.
    std::vector<double> threadMillis;
    std::vector<double> drawCalls;

    /// Of the flat fill of the screen that followed the frame.
    std::vector<double> fillMillis;
    std::vector<double> fillProcessorMillis;

    /// How many sprites the frame left out, since their pictures were not made yet.
    std::vector<size_t> spritesAwaited;

    double Longest() const { return std::ranges::max(millis); }
};

/// The game of a player who has everything open, in an offscreen window. While it records, each frame that the driver
/// runs is drawn to its last pixel and timed.
class Rig : private Window, public Session {
public:
    Rig();

    /// Starts in the first fishery's lobby, with every fishery open and its tank as full as can be, unless `arrange`
    /// prepares the account otherwise.
    void Start(const std::function<void(server::Arranger&)>& arrange = {});

    Recording Record(const std::function<void()>& play);
    Recording RecordSeconds(float seconds);

    static std::vector<uint16_t> Fisheries();

    /// The sprites that the last frame drawn left out.
    std::vector<std::string> SpritesAwaited() const
    {
        return display ? display->SpritesAwaited() : std::vector<std::string>{};
    }

    /// Returns once that fishery's lobby is showing, at once if it shows already.
    void Travel(uint16_t fisheryID);

private:
    Routine DrawFrames();
    void FinishFrame();

    std::optional<Display> display;
    std::optional<Recording> recording;
    double frameStart = 0;
    double frameProcessorStart = 0;
    double frameThreadStart = 0;
};

} // namespace tw
