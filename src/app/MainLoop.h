#pragma once

#include <functional>

namespace tw {

class Game;
class Window;

/// Runs the game in the window until it wants to quit, or `done` says so. The logic keeps its own rate whatever the
/// monitor's, and a minimised game neither steps nor draws.
void RunMainLoop(Game& game, Window& window, const std::function<bool()>& done);

} // namespace tw
