#pragma once

#include "core/Cipher.h"
#include "platform/InputEvent.h"

namespace tw {

/// The running game without its window: the scene, the managers, and the wiring between the layers. Install the
/// platform's services first. Destroying it shuts everything down, after which another can start in the same process.
class Game {
public:
    /// `cipher` is the one that the server at GameInfo's address speaks.
    explicit Game(Cipher cipher);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void Handle(const InputEvent& event);

    /// Runs one frame of the logic.
    void Step();

    /// Whether the window was closed, or the game has asked to end.
    bool WantsToQuit() const;
};

} // namespace tw
