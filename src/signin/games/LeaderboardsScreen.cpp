/*
 * Fills two lists, one per leaderboard, with a row for each entry the games service returns. A
 * rank is just the entry's position in that sequence: nothing here sorts, and equal scores get
 * successive ranks.
 */
#include "signin/games/LeaderboardsScreen.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Achievements.h"
#include "foundation/UITools.h"
#include "foundation/UtcTime.h"
#include "platform/GamesService.h"
#include "platform/Platform.h"

namespace tw {

TW_BEHAVIOUR(LeaderboardRow, CachedBehaviour)
{
    TW_FIELDS(medal, rankText, dateText, scoreText);
}

void LeaderboardRow::Show(int rank, const LeaderboardEntry& entry)
{
    constexpr int MEDALS = 3;

    // A rank shows either as a medal or as a number: rank 2 takes the sprite medal_2 and no
    // number, rank 4 the text 4 and no medal.
    medal->SetSprite(rank <= MEDALS ? Format("medal_{0}", rank) : "");
    rankText->SetText(rank <= MEDALS ? "" : std::to_string(rank));
    dateText->SetText(UtcTime::GetLocalDateTime(entry.time).ToString("yyyy-MM-dd HH:mm"));
    scoreText->SetText(Thousands(entry.score));
}

TW_BEHAVIOUR(LeaderboardsScreen, ServiceScreen)
{
    TW_FIELDS(catchList, pointList, rowTemplate);
}

void LeaderboardsScreen::Show()
{
    Build<LeaderboardsScreen>("LeaderboardsScreen");
}

void LeaderboardsScreen::Awake()
{
    Fill(*catchList, Leaderboards::leaderboard_catch_count);
    Fill(*pointList, Leaderboards::leaderboard_best_point);
}

void LeaderboardsScreen::Fill(Node& list, std::string_view leaderboard) const
{
    // Counted up before each use, so the first row gets rank 1.
    int rank = 0;
    for (const LeaderboardEntry& entry : Platform::Games().Leaderboard(leaderboard))
        UITools::AddObject(list, *rowTemplate).Show(++rank, entry);
}

} // namespace tw
