#pragma once

#include "battle/Battle.h"
#include "driver/Driver.h"
#include "player/CaughtFish.h"

#include <deque>

namespace tw {

/// Fights a hooked fish through the pointer alone, acting on what the screen showed a fifth of a second ago.
class Angler {
public:
    enum class Style {
        /// Follows the spot, strikes bolts and swipes jumps.
        SKILLED,
        /// Presses whenever the knob appears, and never lets go.
        HOLDING,
        /// Lets the fish run, and taps only to keep automatic reeling from starting.
        SLACK,
        /// Leaves it all to automatic reeling.
        IDLE,
    };

    explicit Angler(Style style = Style::SKILLED);

    /// Plays until the fight is over, and lets go.
    Battle::BattleResult Fight();

    /// Plays until the condition holds, with the finger left as it is. False when the fight ended first.
    bool FightUntil(const std::function<bool()>& condition);

    bool ReachedFever() const { return reachedFever; }

private:
    struct Sight {
        bool knob = false;
        bool jump = false;
        /// The side that the strike's arrow points to, or 0.
        int strike = 0;
        /// How far the tension's edge is to the right of the spot's middle.
        float lead = 0;
    };

    Sight Look() const;

    /// Where the finger should be in the next frame; none for off the screen.
    std::optional<Vec2> Decide(const Sight& seen);
    std::optional<Vec2> PlayWell(const Sight& seen);
    void Touch(std::optional<Vec2> place);

    Style style;
    Ref<Node> knob;
    Ref<Node> jumpArrow;
    Ref<Node> strikeArrow;
    Vec2 reelCenter;

    std::deque<Sight> sights;
    std::optional<Vec2> finger;
    int frame = 0;
    int swipeFrame = 0;
    bool reachedFever = false;
};

/// Casts from the lobby, and waits for the bite. With a `fishID` that species bites, at its base weight.
void CastAndWaitForBite(uint16_t fishID = 0);

/// The same, and sets the hook. Returns as the fight begins.
void HookAFish(uint16_t fishID = 0);

/// Waits until a landed fish's result is open, and closes an advert on the way.
void WaitForResult();

/// Closes the popup of a lost fish.
void AcceptLoss();

/// Casts from the lobby until a fish is landed. Then tap "CatchResult/sell" or "CatchResult/keep".
CaughtFish LandAFish(uint16_t fishID = 0);

} // namespace tw
