#pragma once

#include <cstdint>

namespace tw {

class Session;

/// A player's habits: an hour with the new game, and from then on up to half an hour three times a day.
class Sittings {
public:
    /// The first sitting begins now.
    explicit Sittings(Session& session);

    bool TimeIsUp() const;

    /// Quits, and is back in the lobby at the time of the next sitting.
    void Rest();

    /// From 1.
    int Day() const;
    int64_t PlayedMs() const;

private:
    Session& session;
    int64_t firstStart;
    int64_t start;
    int64_t playedBefore = 0;
    int finished = 0;
};

} // namespace tw
