#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace tw {

/// Reports something that should not happen but need not stop the game: an exception out of a step, a missing sprite
/// or text. The game writes it to the crash log; a test fails.
void ReportFault(std::string_view what);

/// Chooses who receives the faults, until the next shutdown. Without a handler they are logged.
void SetFaultHandler(std::function<void(std::string_view)> handler);

/// Runs the action; an exception out of it is reported as a fault and goes no further.
template <class Action>
void Guarded(Action&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ReportFault(error.what());
    }
}

} // namespace tw
