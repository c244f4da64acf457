/*
 * Keeps the tally of one stay at a fishery and prints it as a table row. Day, minutes played and
 * level are fixed on arrival, while quests, gear and purse are read when Print runs, so a row
 * shows both ends of the stay. NoteFight feeds the counts after each fight.
 */
#include "Logbook.h"

#include "../Median.h"
#include "data/GameManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "server/Calendar.h"

namespace tw {

namespace {

constexpr std::string_view ROW = "{:>7} {:>3} {:>6} {:>5} {:>5} {:>6} {:>11} {:>11} {:>11} {:>11} {:>11} {:>3} {:>4} "
                                 "{:>6} {:>6}\n";

std::string InHand(SortID kind)
{
    const auto gear = Inventory::Instance().EquippedGear(kind);
    // Grade 0 is C and grade 3 is S, so a piece of grade 2 at level 5 reads "A5".
    return fmt::format("{}{}", "CBAS"[gear->Grade()], gear -> Level());
}

std::string QuestsDone()
{
    const Quest& quests = Quest::Instance();
    const auto chain = GameManager::ServerGD().GetMainQuestDataOnFishery(quests.CurrentFisheryID());
    // Counts by the distance between IDs, which relies on a fishery's quests being numbered
    // without gaps. With a first ID of 101, a current one of 105 and 12 entries it gives "4/11".
    return fmt::format("{}/{}", quests.CurrentMainQuestID() - chain.front()->questID(), chain.size() - 1);
}

} // namespace

void Logbook::PrintHeader()
{
    fmt::print(ROW, "fishery", "day", "minute", "level", "casts", "quests", "longest", "common", "rare", "unique",
               "legend", "rod", "line", "gold", "jewels");
}

Logbook::Logbook(int day, int64_t playedMs) : day(day), playedMs(playedMs), level(UserData::Instance().Level()) {}

void Logbook::NoteFight(uint16_t questID, FishSortType rarity, std::optional<float> seconds)
{
    Fights& ofRarity = fights.at(size_t(rarity));
    ++ofRarity.count;
    if (seconds) ofRarity.landingTimes.push_back(*seconds);

    if (Quest::Instance().CurrentMainQuestOver()) return;
    // A new ID starts the count afresh, which is also what CastsForThisQuest reports.
    if (quest.questID != questID) quest = {questID};
    // On a tie the earlier quest stays the longest.
    if (++quest.casts > longestQuest.casts) longestQuest = quest;
}

bool Logbook::AnyLanded() const
{
    return std::ranges::any_of(fights, [](const Fights& ofRarity) { return !ofRarity.landingTimes.empty(); });
}

void Logbook::Print() const
{
    int casts = 0;
    std::vector<std::string> cells;
    for (const auto& [count, times] : fights) {
        casts += count;
        // Five casts that landed fish after 30, 41 and 38 seconds read "3/5 38s".
        cells.push_back(times.empty() ? fmt::format("0/{}", count)
                                      : fmt::format("{}/{} {}s", times.size(), count, Median(times)));
    }
    const UserData& user = UserData::Instance();
    fmt::print(ROW, Quest::Instance().CurrentFisheryID(), day, playedMs / server::MINUTE_MS, level, casts, QuestsDone(),
               fmt::format("{}: {}", longestQuest.questID, longestQuest.casts), cells[0], cells[1], cells[2], cells[3],
               InHand(SortID::ROD), InHand(SortID::LINE), user.Gold(), user.Jewel());
    // Output to a file or pipe is buffered, so without this a row would appear long after its stay
    // has ended.
    std::fflush(stdout);
}

} // namespace tw
