/*
 * Keeps two lists that live as long as the process: one-shot actions, taken off newest first, and
 * resets, which stay registered and run after them in order of registration.
 */
#include "core/Shutdown.h"

#include <vector>

namespace tw {

namespace {
using Actions = std::vector<std::function<void()>>;

Actions& OneShotActions()
{
    static Actions actions;
    return actions;
}

Actions& Resets()
{
    // Built on first use, so a ResetOnShutdown constructed during static initialisation finds the
    // list ready.
    static Actions resets;
    return resets;
}
} // namespace

void AtShutdown(std::function<void()> action)
{
    OneShotActions().push_back(std::move(action));
}

void RunShutdown()
{
    Actions& actions = OneShotActions();
    while (!actions.empty()) {
        // Taken off the list before the call, so an action may register another, which the same
        // loop then runs.
        const auto action = std::move(actions.back());
        actions.pop_back();
        action();
    }
    for (const auto& reset : Resets()) reset();
}

void ResetOnShutdown::Register(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

} // namespace tw
