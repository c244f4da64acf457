#pragma once

#include <functional>

namespace tw {

/// Runs the action once, when the game next shuts down. Later registrations run first.
void AtShutdown(std::function<void()> action);

/// Runs the registered actions and restores the variables under a ResetOnShutdown, so that the game can start afresh
/// in the same process.
void RunShutdown();

/// Puts static variables back to their first values at every shutdown. Declare one right after them:
/// `static inline const ResetOnShutdown reset{current, bottom};`
class ResetOnShutdown {
public:
    template <class... T>
    explicit ResetOnShutdown(T&... variables)
    {
        (Register([&variables, first = variables] { variables = first; }), ...);
    }

private:
    static void Register(std::function<void()> reset);
};

} // namespace tw
