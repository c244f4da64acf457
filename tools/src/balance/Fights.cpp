/*
 * Measures how hard the fights are by letting scripted players fight fish through the real client
 * and printing a table of the outcomes. MeasureFights picks the stages; for each one Measure opens
 * a session, puts the account at the stage's level and gear, and runs the fights for each pairing
 * of bot and rarity. A Tally gathers the results of one pairing and becomes one printed row.
 * Progress is held still between fights, so that later fights meet the same conditions as earlier
 * ones.
 */
#include "Fights.h"

#include "Median.h"
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "driver/Angler.h"
#include "driver/Session.h"
#include "player/user/UserData.h"

#include <fmt/format.h>

namespace tw {
namespace {

using Result = Battle::BattleResult;

/// A point in a player's progress, with the rod and line that they have there.
struct Stage {
    std::string_view name;
    uint16_t fisheryID;
    int playerLevel;
    GearGradeType grade;
    uint8_t gearLevel;
};

constexpr Stage STAGES[] = {
    {"first", 100, 2, GearGradeType::C, 1},       {"first-geared", 100, 6, GearGradeType::B, 3},
    {"middle", 600, 19, GearGradeType::C, 1},     {"middle-geared", 600, 21, GearGradeType::B, 3},
    {"last", 1300, 40, GearGradeType::C, 1},      {"last-geared", 1300, 40, GearGradeType::B, 3},
    {"last-best", 1300, 40, GearGradeType::S, 5},
};

constexpr std::pair<std::string_view, Angler::Style> BOTS[] = {
    {"skilled", Angler::Style::SKILLED}, {"holding", Angler::Style::HOLDING}, {"idle", Angler::Style::IDLE}};
// Indexed by the number of the FishSortType, so the order has to match it and there must be a name
// for each value below FISH_SORT_COUNT.
constexpr std::array RARITIES{"common", "rare", "unique", "legend"};

// Results get an entry for each fight, but landing times and combos only for a landed fish, so
// these two lists can be shorter or empty.
struct Tally {
    std::vector<Result> results;
    std::vector<float> landingTimes;
    std::vector<float> combos;
    int fevers = 0;

    // The share is taken of all fights, landed or not, and needs at least one result to divide by.
    float Percent(std::ptrdiff_t count) const { return 100.0f * float(count) / float(results.size()); }
    float Percent(Result result) const { return Percent(std::ranges::count(results, result)); }
};

void Enter(Session& session, const Stage& stage)
{
    session.StartInLobby([&](server::Arranger& account) {
        // Rod and line share this number, built from fishery and grade, so the gear always belongs
        // to the stage's own fishery.
        const auto gearID = uint16_t(stage.fisheryID + 1 + int(stage.grade));
        account.SkipTutorial();
        account.ReachLevel(stage.playerLevel);
        account.EquipGear(SortID::ROD, gearID, stage.gearLevel);
        account.EquipGear(SortID::LINE, gearID, stage.gearLevel);
        StageManager::Instance().SetCurrentFisheryID(stage.fisheryID);
    });

    // With the quests over, none asks for a reward for a catch that the server has not heard of.
    session.Account().SetMainQuest(
        GameManager::ServerGD().GetMainQuestDataOnFishery(stage.fisheryID).back()->questID());
    // The quest was changed on the account after the client had started, so the client starts
    // again to take it up. Popups that come with the start would be in the way of the first fight.
    session.Restart();
    session.ClosePopups();
}

/// The server never hears of the fight, so that the player stays at the stage's level.
void HoldProgress(Session& session)
{
    const UserData& user = UserData::Instance();
    session.Account().Set(SortID::ENERGY, user.ChargeEnergyMax());
    session.AnswerNext(Packet::FISHING_RESULT, {{"ret", Ret::SUCCESS},
                                                {"userLV", user.Level()},
                                                {"energy", user.ChargeEnergyMax()},
                                                {"chargeEnergyMax", user.ChargeEnergyMax()}});
}

void FightOnce(Session& session, Angler::Style style, uint16_t fishID, Tally& tally)
{
    HoldProgress(session);
    HookAFish(fishID);
    Angler angler(style);
    // The result is stored for losses too, since the percentages count them.
    const Result result = tally.results.emplace_back(angler.Fight());
    // Adds one for a fight in which the fever was reached, whether or not the fish was landed.
    tally.fevers += angler.ReachedFever();
    if (result == Result::SUCCESS) {
        // Time and combo are read while the battle still exists, before the result screen is
        // awaited and the fish sold.
        tally.landingTimes.push_back(BattleUI::Instance()->battleTime);
        tally.combos.push_back(float(Battle::Instance()->fishData->comboCount));
        WaitForResult();
        Driver::Tap("CatchResult/sell");
    } else {
        AcceptLoss();
    }
    session.ClosePopups();
}

void Measure(const Stage& stage, int fights)
{
    Session session;
    Enter(session, stage);
    for (const auto& [bot, style] : BOTS) {
        for (int rarity = 0; rarity < FISH_SORT_COUNT; ++rarity) {
            const auto species = GameManager::ServerGD().GetFishesOnFishery(stage.fisheryID, FishSortType(rarity));
            Tally tally;
            // Takes the species in turn, so that they get nearly equal shares: ten fights over
            // three species give 4, 3 and 3. The list must not be empty, because its size is the
            // divisor.
            for (int i = 0; i < fights; ++i)
                FightOnce(session, style, uint16_t(species[size_t(i) % species.size()]->FishID), tally);
            // Seconds and combo are medians over landed fish, the other figures percentages of all
            // fights. The widths match the heading printed by MeasureFights, so change the two
            // together.
            fmt::print("{:<14} {:<8} {:<7} {:5.0f}% {:>7} {:4.0f}% {:>5} {:6.0f}% {:6.0f}% {:6.0f}%\n", stage.name, bot,
                       RARITIES[size_t(rarity)], tally.Percent(Result::SUCCESS), Median(tally.landingTimes),
                       tally.Percent(tally.fevers), Median(tally.combos), tally.Percent(Result::FAIL_TENSION),
                       tally.Percent(Result::FAIL_DISTANCE), tally.Percent(Result::FAIL_HOOK));
        }
    }
}

} // namespace

std::vector<std::string> FightStageNames()
{
    std::vector<std::string> names;
    for (const Stage& stage : STAGES) names.emplace_back(stage.name);
    return names;
}

// An empty onlyStage measures all stages. A name that is not in the table prints the heading and
// no rows, so callers can check it against FightStageNames first.
void MeasureFights(int fights, std::string_view onlyStage)
{
    fmt::print("stage          bot      fish    landed seconds fever combo snapped escaped slipped\n");
    for (const Stage& stage : STAGES)
        if (onlyStage.empty() || onlyStage == stage.name) Measure(stage, fights);
}

} // namespace tw
