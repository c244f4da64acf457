/*
 * Reports achievement progress to the platform's games service.
 */
#include "foundation/Achievements.h"

#include "platform/GamesService.h"
#include "platform/Platform.h"

namespace tw {

void Achievements::Unlock(std::string_view id)
{
    Platform::Games().ReportProgress(id, GamesService::COMPLETE);
}

void Achievements::Advance(std::string_view id, int steps)
{
    GamesService& games = Platform::Games();
    // If COMPLETE is 100, one of 10 steps takes 30 to 40; min keeps it from passing COMPLETE.
    games.ReportProgress(id, std::min(games.Progress(id) + GamesService::COMPLETE / steps, GamesService::COMPLETE));
}

} // namespace tw
