#include "app/MainLoop.h"

#include "app/Display.h"
#include "app/Game.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"
#include "platform/Window.h"

#include <thread>

namespace tw {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP = std::chrono::nanoseconds(std::nano::den / Time::FRAME_RATE);
constexpr float IDLE_SECONDS = 0.5f;

/// Says how many logic steps each picture is worth.
class Pacer {
public:
    /// Sleeps until at least one step is due. After a long stall the lost time is dropped and not caught up.
    int AwaitSteps()
    {
        constexpr int MAX_STEPS = 4;
        // A step may run this much early, so that a 60 Hz monitor's jitter does not turn into skipped and double steps.
        constexpr Clock::duration SLACK = STEP / 4;

        std::this_thread::sleep_until(due - SLACK);
        const Clock::time_point now = Clock::now();
        const auto steps = 1 + std::max<Clock::rep>(0, (now - due) / STEP);
        due = steps > MAX_STEPS ? now + STEP : due + steps * STEP;
        return int(std::min<Clock::rep>(steps, MAX_STEPS));
    }

private:
    Clock::time_point due = Clock::now();
};

void Dispatch(Game& game, Window& window)
{
    for (const InputEvent& event : window.Poll()) {
        if (event.type == InputEvent::Type::KEY_DOWN && event.key == Key::F11 && !event.repeat)
            window.SetFullscreen(!window.IsFullscreen());
        game.Handle(event);
    }
}

} // namespace

void RunMainLoop(Game& game, Window& window, const std::function<bool()>& done)
{
    Display display;
    display.KeepFramesShort();
    Pacer pacer;

    while (!game.WantsToQuit() && !done()) {
        if (window.IsMinimized()) {
            Platform::Pump();
            window.WaitForEvents(IDLE_SECONDS);
            Dispatch(game, window);
            continue;
        }
        const int steps = pacer.AwaitSteps();
        Dispatch(game, window);
        for (int i = 0; i < steps; ++i) game.Step();
        if (display.Draw()) window.Swap();
    }
}

} // namespace tw
