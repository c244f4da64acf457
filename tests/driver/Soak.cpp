/*
 * Plays the game from one seed and compares what it holds with what a fresh login brings. Play
 * launches the session, may sign in a furnished account, then runs rounds in which a monkey
 * touches controls while Carry loses and delays requests. A round ends in a relaunch, a walk back
 * to the lobby, or that walk plus a comparison of holdings. The fault callback just records;
 * Check, called between steps, turns a recorded fault or an error box into an exception, to which
 * Play adds the latest steps. Counted frames are the clock for rounds and deadlines.
 */
#include "driver/Soak.h"

#include "battle/Battle.h"
#include "core/Faults.h"
#include "driver/Holdings.h"
#include "driver/Monkey.h"
#include "engine/scene/Scene.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"
#include "ui/stack/StackedUI.h"

#include <fmt/ranges.h>

#include <deque>

namespace tw {

namespace {

constexpr int SECOND = Time::FRAME_RATE;
constexpr int LONGEST_ROUND = 150 * SECOND;
constexpr int LONGEST_WAY_HOME = 900 * SECOND;
constexpr size_t STEPS_REMEMBERED = 20;

// Compares whole texts, so the key's translation must be a text of the box by itself, not a part
// of one.
bool BoxSays(std::string_view key)
{
    return std::ranges::count(Driver::TextsIn("MessageBox"), Localization::Get(key)) > 0;
}

bool LobbyIsOnTop()
{
    return StackedUI::mainUI && StackManager::Peek() == StackedUI::mainUI.Get() && Battle::battleState == Battle::READY;
}

bool CanCast()
{
    return LobbyIsOnTop() && Time::Scale() > 0 && !UIManager::Instance()->KeyBlock() &&
           std::ranges::any_of(ReachableControls(), [](const Control& each) { return each.path.ends_with("/cast"); });
}

// Each roll draws from the run's dice, so a draw added, removed or moved here changes what the
// same seed plays afterwards.
void MakeRich(server::Arranger account, server::Random& dice)
{
    using enum SortID;
    account.SkipTutorial();
    account.OpenFishery(dice.Pick(std::array<uint16_t, 3>{200, 400, 1300}));
    for (const SortID kind : {GOLD, JEWEL, RP}) account.Give(kind, dice.Pick(std::array{2'000, 500'000}));
    for (const SortID kind : {ENERGY, ITEM_WEIGHT, ITEM_BITE, ITEM_BIG, ITEM_POINT}) account.Give(kind, 20);
    for (const SortID kind : {ROD, LINE}) {
        account.EquipGear(kind, 104, 5);
        for (int i = 0; i < 16; ++i) account.Give(kind, 1, uint16_t(101 + i % 4));
    }
    // Fish 1 gets bait 101 and is kept, fish 2 gets bait 102 and is landed, and so on to fish 8,
    // so odd and even take different paths.
    for (uint16_t fishID = 1; fishID <= 8; ++fishID) {
        account.Give(BAIT, 40, uint16_t(100 + fishID));
        fishID % 2 ? account.KeepFish(fishID) : account.LandFish(fishID, 2);
    }
}

class Run {
public:
    explicit Run(const SoakOptions& options) : options(options), dice{options.seed}
    {
        session.randomSeed = dice.Next();
        session.serverOptions.seed = options.seed;
        session.serverOptions.settings.tutorial = dice.Chance(50);
        session.serverOptions.settings.adView = dice.Chance(30);
        session.network = [this](Endpoint endpoint) { return Carry(endpoint); };
        // Stored here and thrown by Check, so the exception starts from the run's own loop and not
        // from inside the callback.
        session.onFault = [this](std::string_view what) { Note("FAULT: " + faults.emplace_back(what)); };
    }

    SoakTally Play()
    {
        try {
            Launch();
            if (dice.Chance(65)) {
                // Written while the game stands at its title, before the run plays any rounds. In
                // the other 35 of 100 runs no account is written here.
                Prefs::SetString(PrefKey::UserID, server::Arranger::NewAccount(session.Server()));
                MakeRich(session.Account(), dice);
            }
            while (tally.frames < options.frames) PlayRound();
            EndAtHome();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}, after:\n  {}", error.what(), fmt::join(steps, "\n  ")));
        }
        tally.controls = monkey.ControlsTried();
        tally.requests = session.exchanges.size();
        return tally;
    }

private:
    void Note(const std::string& step)
    {
        steps.push_back(fmt::format("{:7} {}", tally.frames, step));
        if (steps.size() > STEPS_REMEMBERED) steps.pop_front();
        Trace(step);
    }

    void Trace(const std::string& line) const
    {
        if (options.trace) fmt::print(options.trace, "{:7} {}\n", tally.frames, line);
    }

    Session::Fate Carry(Endpoint endpoint)
    {
        using enum Session::Fate;
        session.latencyFrames = int(dice.Below(size_t(longestDelay) + 1));
        const auto fate = dice.Chance(lossPercent) ? dice.Pick(std::array{LOST, REPLY_LOST, REPLY_GARBLED}) : DELIVERED;
        Trace(fmt::format("  request {}, {} in {} frames", endpoint.packet, fate == DELIVERED ? "answered" : "lost",
                          session.latencyFrames));
        return fate;
    }

    void Launch()
    {
        Note("launch");
        ++tally.launches;
        session.Launch();
        Scene::OnFrameStart().Connect([this] { ++tally.frames; });
    }

    /// Nothing here is unreadable or against the rules, so the box for such a reply shows that the game and the server
    /// have come to disagree.
    void Check()
    {
        // The index carries over between calls, so an exchange is looked at once. A refused
        // request is just noted as a step; it takes a fault or the error box to fail the run.
        for (; checked < session.exchanges.size(); ++checked) {
            const auto& [endpoint, request, reply] = session.exchanges[checked];
            if (!reply.IsNull() && reply.Get<int>("ret") != Ret::SUCCESS)
                Note(fmt::format("  request {} got code {}: {:.150}", endpoint.packet, reply.Get<int>("ret"),
                                 request.Dump()));
        }
        if (!faults.empty()) throw std::runtime_error(faults.front());
        if (BoxSays("networkerror")) throw std::runtime_error("the error box shows");
    }

    void PlayRound()
    {
        lossPercent = dice.Pick(std::array{0, 0, 10, 45});
        longestDelay = dice.Pick(std::array{0, 4, SECOND / 2, 2 * SECOND});
        const long end = tally.frames + long(dice.Below(LONGEST_ROUND));
        while (tally.frames < end && !session.GameHasQuit()) {
            monkey.Act();
            if (dice.Chance(1)) session.Draw();
            Check();
        }
        // Of 100 rounds without a quit, about 20 are cut off here; of the other 80, 48 end with a
        // comparison and 32 just go home.
        if (session.GameHasQuit() || dice.Chance(20)) return Launch();
        dice.Chance(60) ? EndAtHome() : GoHome();
    }

    /// Ends in the lobby with nothing under way, or at the tutorial's next save, or with a new launch after a quit.
    void GoHome()
    {
        // Twelve quiet glances of a third of a second make about 4 seconds, longer than the 2
        // seconds for which a reply from the round can be held back.
        constexpr int CALM_GLANCES = 12;
        constexpr int GLANCE = SECOND / 3;

        Note("look for the way back");
        // The network must deliver from here on, or lost requests could keep the lobby out of
        // reach until the deadline. EndAtHome relies on this too, as its fresh login runs under
        // the same settings.
        lossPercent = longestDelay = 0;
        const long deadline = tally.frames + LONGEST_WAY_HOME;
        const int32_t saved = GuideManager::SavedGuideID();
        for (int calm = 0; calm < CALM_GLANCES;) {
            if (session.GameHasQuit()) Launch();
            if (tally.frames > deadline)
                throw std::runtime_error("there is no way back to the lobby from " + Screens());
            Driver::Frames(GLANCE);
            Check();
            if (GuideManager::IsPlaying() && GuideManager::SavedGuideID() != saved) return;
            calm = CanCast() && !GuideManager::IsPlaying() ? calm + 1 : 0;
            if (calm == 0) StepHomeward();
        }
    }

    // GoHome calls this after each glance that was not calm. In a running battle without guide or
    // box, about 70 in 100 calls fight on, 24 press Back, 3 tap a control and 3 just let time
    // pass.
    void StepHomeward()
    {
        if (BoxSays("unstablenetwork")) return Driver::TapAt(Driver::Reach("MessageBox/yesButton"));
        if (Battle::battleState == Battle::BATTLE && Time::Scale() > 0 && dice.Chance(70))
            return monkey.FightFor(10 * SECOND);

        const bool backHelps =
            BoxSays("gameexit") || (!LobbyIsOnTop() && !GuideManager::IsPlaying() && dice.Chance(80));
        if (backHelps) return Driver::PressKey(Key::ESCAPE);
        if (GuideManager::IsPlaying() || dice.Chance(50)) monkey.TapAControl();
    }

    static std::string Screens()
    {
        std::vector<std::string> names;
        for (const IStacked* entry : StackManager::Stacks()) names.push_back(entry->GetNode().Name());
        const int32_t step = GuideManager::IsPlaying() ? GuideManager::Instance()->CurrentGuideID() : 0;
        return fmt::format("{}, battle state {}, guide step {}", names, int(Battle::battleState), step);
    }

    void EndAtHome()
    {
        GoHome();
        if (GuideManager::IsPlaying()) return;
        // The list is taken before the relaunch and used for both snapshots, so they cover the
        // same fisheries.
        const std::set<uint16_t> fisheries = ListedFisheries();
        const std::set<std::string> before = Holdings(fisheries);
        const int64_t coins = UserData::Instance().Rcoin();
        if (coins != 0 && coins != session.Account().Holding(SortID::RP))
            throw std::runtime_error("the server disagrees with the game's rival coins");
        Launch();
        // No later than this, for the lobby goes on to collect prizes.
        Driver::WaitUntil([] { return bool(StackedUI::mainUI); }, "the lobby");
        Check();

        const std::set<std::string> after = Holdings(fisheries);
        ++tally.comparisons;
        if (before == after) return;
        std::string message = "a fresh login disagrees with the game";
        for (const std::string& line : before)
            if (!after.contains(line)) message += "\n  before: " + line;
        for (const std::string& line : after)
            if (!before.contains(line)) message += "\n  now:    " + line;
        throw std::runtime_error(message);
    }

    // The order matters: session and monkey come last, so they are destroyed before the dice,
    // tally, steps and faults that their callbacks use. Those callbacks hold this object's
    // address, so a Run must not be copied or moved.
    SoakOptions options;
    server::Random dice;
    SoakTally tally;
    std::deque<std::string> steps;
    std::vector<std::string> faults;
    size_t checked = 0;
    int lossPercent = 0;
    int longestDelay = 0;
    Session session;
    Monkey monkey{session, dice, [this](const std::string& step) { Note(step); }};
};

} // namespace

SoakTally Soak(const SoakOptions& options)
{
    return Run(options).Play();
}

} // namespace tw
