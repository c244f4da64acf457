#pragma once

#include "core/kinds/Quests.h"
#include "support/Play.h"

namespace tw {

/// Reports a daily quest's count to the server and the model, as that many steps of play would.
void AdvanceDailyQuest(QuestTypeID type, int steps);

/// Lands that many fish for the festa, on the server.
void CountFestaCatches(server::Arranger& account, int catches);

/// Puts the rival screen's festa panel over the lobby, under the name "rivalFesta".
void ShowRivalFestaPanel();

} // namespace tw
