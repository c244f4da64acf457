#pragma once

#include "Logbook.h"
#include "Sittings.h"
#include "driver/Session.h"

namespace tw {

/// Plays a new account from the tutorial on, through the pointer and the Back key alone, and prints a row for each
/// fishery. It reads from the models what a player reads from the screen, and is given nothing.
class Voyager {
public:
    struct Plan {
        uint16_t lastFisheryID = 1300;
        uint64_t seed = 1;
        /// Without it the player moves on as soon as the next fishery opens.
        bool everyQuest = false;
    };

    explicit Voyager(const Plan& plan);

    /// Throws at a fault of the game, at a quest that will not end, and when the first hour opens no second fishery.
    void Travel();

private:
    void Stay(uint16_t fisheryID);
    bool IsDoneWith(uint16_t fisheryID, const Logbook& logbook) const;
    void CheckProgress(const Logbook& logbook) const;
    void RestIfNeeded();
    void Fish(Logbook& logbook);

    Plan plan;
    std::vector<std::string> faults;
    Session session;
    Sittings sittings{session};
};

} // namespace tw
