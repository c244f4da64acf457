/*
 * Keeps the scores of accounts in the database and turns them, together with computed standings,
 * into ranked lists. A Board names one round of one contest and reads or writes its rows; a
 * Ranking is a sorted copy, so later posts do not show in it. Ties go by input order, which runs
 * from the query through Joined to the stable sort.
 */
#include "server/contest/Ranking.h"

#include "core/StableSort.h"
#include "server/Lists.h"
#include "server/storage/Database.h"

namespace tw::server {

namespace {

std::vector<Standing> Joined(std::vector<Standing> first, std::vector<Standing> second)
{
    // Computer anglers come first, so they win ties against accounts.
    std::ranges::move(second, std::back_inserter(first));
    return first;
}

} // namespace

Standing Board::Read(Account& account) const
{
    Standing standing{account.id, account.profile};
    account.world.database.Run("SELECT score, tally FROM scores WHERE board = ? AND round = ? AND account = ?",
                               {name, round, account.id}, [&](const Database::Row& row) {
                                   standing.score = row.Int32(0);
                                   standing.tally = row.Int32(1);
                               });
    return standing;
}

void Board::Post(Account& account, int32_t score, int32_t tally) const
{
    // An unchanged score keeps its old time, because ReadAll orders by time and posting the same
    // score again would otherwise lose a tie. A lower score does overwrite a higher one; callers
    // that want the best must compare first.
    account.world.database.Run("INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
                               "SET score = excluded.score, tally = excluded.tally, time = excluded.time "
                               "WHERE score != excluded.score OR tally != excluded.tally",
                               {name, round, account.id, score, tally, account.world.now});
}

void Board::Remove(Account& account) const
{
    account.world.database.Run("DELETE FROM scores WHERE board = ? AND round = ? AND account = ?",
                               {name, round, account.id});
}

std::vector<Standing> Board::ReadAll(World& world) const
{
    std::vector<Standing> standings;
    world.database.Run(
        "SELECT id, name, level, picture, country, score, tally FROM scores JOIN accounts ON id = account "
        "WHERE board = ? AND round = ? ORDER BY time, id",
        {name, round}, [&](const Database::Row& row) {
            const AnglerCard card{row.Text(1), row.Int32(2), static_cast<uint8_t>(row.Int32(3)), row.Text(4)};
            standings.push_back({row.Integer(0), card, row.Int32(5), row.Int32(6)});
        });
    return standings;
}

Ranking::Ranking(std::vector<Standing> unsorted) : standings(std::move(unsorted))
{
    // Must be stable to keep the order of equal scores. These still get ranks of their own: 50,
    // 80, 80 become ranks 3, 1, 2.
    StableSort(standings, std::greater{}, &Standing::score);
    int32_t rank = 0;
    for (Standing& standing : standings) standing.rank = ++rank;
}

Ranking::Ranking(std::vector<Standing> computers, World& world, const Board& board)
    : Ranking(Joined(std::move(computers), board.ReadAll(world)))
{}

Standing Ranking::Of(int64_t angler) const
{
    const Standing* standing = FindBy(standings, &Standing::angler, angler);
    return standing ? *standing : Standing{};
}

int32_t Ranking::RankWith(int64_t angler, int32_t score) const
{
    // With the score already held, the tie order is known, so the present rank stands. A new score
    // goes behind its equals: against others with 90, 70 and 70, a 70 ranks fourth. The angler's
    // own old line is not counted.
    if (const Standing own = Of(angler); own.rank > 0 && own.score == score) return own.rank;
    const auto isAhead = [&](const Standing& other) { return other.angler != angler && other.score >= score; };
    return 1 + static_cast<int32_t>(std::ranges::count_if(standings, isAhead));
}

Json CardKeys(const AnglerCard& card)
{
    return {
        {"userName", card.name}, {"userLv", card.level}, {"pictureID", card.pictureID}, {"countryCode", card.country}};
}

Json StandingKeys(const Standing& standing)
{
    Json keys{{"ranking", standing.rank}, {"score", standing.score}};
    keys.Merge(CardKeys(standing.card));
    return keys;
}

} // namespace tw::server
