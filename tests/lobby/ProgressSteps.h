#pragma once

#include "core/kinds/Quests.h"
#include "support/Play.h"

namespace tw {

/// A game whose player is past the tutorial.
class Progression : public Play {
protected:
    /// Starts in the lobby, and closes whatever it raises.
    void Arrive(const std::function<void(server::Arranger&)>& arrange = {});

    /// Moves the server to that main quest, and lets the game read it.
    void SetMainQuest(uint16_t questID, bool done = false);

    /// Gives the experience of the next level, and tells the lobby as a catch would.
    void GainLevel();
};

/// Waits for the reward popup and for the end of its animation, and closes it.
void TakeReward();

/// Reports a daily quest's count to the server and the model, as that many steps of play would.
void AdvanceDailyQuest(QuestTypeID type, int steps);

/// Lands that many fish for the festa, on the server.
void CountFestaCatches(server::Arranger& account, int catches);

/// Puts the rival screen's festa panel over the lobby, under the name "rivalFesta".
void ShowRivalFestaPanel();

} // namespace tw
