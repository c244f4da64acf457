#pragma once

#include <stdexcept>

namespace tw {

/// The machine cannot give the game something that it needs. The message is one line, written for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tw
