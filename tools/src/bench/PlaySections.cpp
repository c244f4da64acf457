#include "Rig.h"
#include "Sections.h"
#include "driver/Angler.h"
#include "engine/markup/Template.h"
#include "engine/scene/Time.h"
#include "ui/UIManager.h"
#include "ui/stack/StackedUI.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tw {

namespace {

constexpr float SCENE_SECONDS = 5;
constexpr float AQUARIUM_IDLE_SECONDS = 5;
constexpr double KIB_PER_MIB = 1024;

struct Opening {
    MenuID menu;
    const char* value1 = "";
    const char* value2 = "";
};

constexpr Opening SCREENS[] = {
    {MenuID::GEAR, "ROD", "100"},   {MenuID::BAIT, "100"},           {MenuID::AQUARIUM, "100"},
    {MenuID::FISHERYSTAR, "100"},   {MenuID::FISHERYRANKING, "100"}, {MenuID::GAME_RECYCLING},
    {MenuID::STORE, "SPECIAL"},     {MenuID::MYINFO, "DETAIL"},      {MenuID::CHAMP},
    {MenuID::WORLDRANKING, "WEEK"}, {MenuID::RIVAL, "MATCH"},        {MenuID::SEASONPASS, "LEVEL"},
};

/// The fisheries among which the heaviest is sought: all, or the one that BENCH_FISHERY names. Timing picks different
/// ones on a busy machine, so two builds are best compared at one fishery.
std::vector<uint16_t> Candidates()
{
    std::vector<uint16_t> fisheries = Rig::Fisheries();
    const char* const chosen = std::getenv("BENCH_FISHERY");
    if (!chosen) return fisheries;
    if (std::ranges::count(fisheries, std::atoi(chosen)) == 0)
        throw std::runtime_error(fmt::format("there is no fishery {}", chosen));
    return {uint16_t(std::atoi(chosen))};
}

/// How heavy a stretch of frames is, by the measure of the budget at hand.
using Cost = std::function<double(const Recording&)>;

/// The frames' budgets: the median frame against the median fill. The work of all threads would miss a lobby whose
/// frames wait on the game's thread.
double FrameCost(const Recording& frames)
{
    return Median(frames.millis) / Median(frames.fillMillis);
}

double ProcessorCost(const Recording& frames)
{
    return Median(frames.processorMillis);
}

/// Goes to the fishery whose lobby costs the most, and gives its id.
uint16_t TravelToHeaviest(Rig& rig, const Cost& cost)
{
    std::map<double, uint16_t> byCost;
    for (const uint16_t fishery : Candidates() | std::views::reverse) {
        rig.Travel(fishery);
        rig.ClosePopups();
        byCost[cost(rig.RecordSeconds(0.5f))] = fishery;
    }
    const uint16_t heaviest = byCost.rbegin()->second;
    rig.Travel(heaviest);
    rig.ClosePopups();
    return heaviest;
}

/// Goes to the fishery whose full aquarium costs the most, and gives its id. Each tank is shown from the aquarium of
/// the lobby's fishery, and drawn until its pieces and its fish have all come.
uint16_t TravelToHeaviestAquarium(Rig& rig, const Cost& cost)
{
    std::map<double, uint16_t> byCost;
    rig.Tap("MainUI/aquarium");
    // Until the controls have faded for want of a touch, which they do in every tank alike.
    rig.Wait(AQUARIUM_IDLE_SECONDS);
    for (const uint16_t fishery : Candidates()) {
        UIManager::Instance()->OpenStackedUI(MenuID::AQUARIUM, std::to_string(fishery));
        rig.RecordSeconds(1);
        byCost[cost(rig.RecordSeconds(1))] = fishery;
    }
    StackManager::PopTo(StackedUI::mainUI, false, {});
    const uint16_t heaviest = byCost.rbegin()->second;
    rig.Travel(heaviest);
    rig.ClosePopups();
    return heaviest;
}

/// Records each scene that has a frame budget, once it has finished opening, in the fishery where it costs the most.
void ForEachScene(Rig& rig, const Cost& cost, const std::function<void(const std::string&, const Recording&)>& report)
{
    const auto steady = [&] {
        rig.RecordSeconds(1.5f);
        return rig.RecordSeconds(SCENE_SECONDS);
    };
    const uint16_t tank = TravelToHeaviestAquarium(rig, cost);
    rig.Tap("MainUI/aquarium");
    report(fmt::format("full aquarium of {}", tank), steady());
    rig.Tap("AquariumUI/wake");
    rig.Tap("AquariumUI/menu");
    report(fmt::format("full aquarium of {}, shelf open", tank), steady());
    rig.ClosePopups();

    const uint16_t fishery = TravelToHeaviest(rig, cost);
    report(fmt::format("lobby of {}", fishery), steady());
    rig.Record([] { HookAFish(); });
    report(fmt::format("fight at {}", fishery), rig.Record([] { Angler().Fight(); }));
}

/// Sixty cards of five widgets each.
Node& ShowWidgets()
{
    std::string markup = R"(<Grid columns="10" cell="120 110" gap="6" opaque="true">)";
    for (int card = 0; card < 60; ++card) {
        markup += fmt::format(R"(<Panel style="card" flow="COLUMN" padding="s"><Image sprite="menu_gear" grow="1"/>
            <Text style="body" literal="Card {}"/><Button color="gold" radius="8" height="24">
            <Text style="body" text="common_ok"/></Button></Panel>)",
                              card);
    }
    return Instantiate(Template::Parse(markup + "</Grid>"), UIManager::Instance()->OverlayRoot());
}

double ResidentMib()
{
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / (KIB_PER_MIB * KIB_PER_MIB);
}

double PeakMib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / KIB_PER_MIB;
}

} // namespace

void Sections::Frames(Report& report)
{
    Rig rig;
    rig.Start();
    ForEachScene(rig, FrameCost, [&](const std::string& scene, const Recording& frames) {
        const double fill = Median(frames.fillMillis);
        const double median = Median(frames.millis);
        const double slow = Percentile(frames.millis, 0.99);
        report.Row(scene + ": median frame", median / fill, 9, "x fill",
                   fmt::format("{:.1f} ms to {:.2f}; all threads {:.1f} ms to {:.2f}; game's thread {:.1f} ms", median,
                               fill, Median(frames.processorMillis), Median(frames.fillProcessorMillis),
                               Median(frames.threadMillis)));
        report.Row(scene + ": 99th percentile", slow / fill, 18, "x fill", fmt::format("{:.1f} ms", slow));
    });
}

void Sections::GameSide(Report& report)
{
    setenv("GALLIUM_NOOP", "1", true);
    setenv("GALLIUM_THREAD", "0", true);
    const auto print = [&](const std::string& scene, const Recording& frames, double millis, double calls) {
        report.Row(scene + ": game-side CPU", Median(frames.processorMillis), millis, "ms");
        report.Row(scene + ": draw calls", Median(frames.drawCalls), calls, "",
                   fmt::format("at most {}", std::ranges::max(frames.drawCalls)));
    };
    Rig rig;
    rig.Start();
    Node& widgets = ShowWidgets();
    print("300 widgets", rig.RecordSeconds(SCENE_SECONDS), 0.5, 30);
    widgets.DestroyNode();
    ForEachScene(rig, ProcessorCost,
                 [&](const std::string& scene, const Recording& frames) { print(scene, frames, 1, 60); });
}

void Sections::Screens(Report& report)
{
    Rig rig;
    rig.Start();
    const auto measure = [&](std::string_view name, const std::function<void()>& open) {
        const Recording frames = rig.Record([&] {
            open();
            rig.Wait(2);
        });
        report.Row(fmt::format("opening {}: longest frame", name), frames.Longest(), 50, "ms",
                   fmt::format("then {:.1f} ms a frame", Median(frames.millis)));
    };
    for (const auto& [menu, value1, value2] : SCREENS) {
        measure(EnumName(menu), [&] { UIManager::Instance()->OpenStackedUI(menu, value1, value2); });
        if (StackManager::Peek() == StackedUI::mainUI.Get()) throw std::runtime_error("that screen did not open");
        StackManager::PopTo(StackedUI::mainUI, false, {});
        rig.ClosePopups();
    }
    measure("the fisheries", [&] { rig.Tap("MainUI/fishery"); });
    report.Row("peak memory over all screens", PeakMib(), 200, "MiB");
}

void Sections::Pictures(Report& report)
{
    constexpr int MOST_FRAMES = 60 * 20;
    constexpr int FRAMES_SETTLED = 30;
    Rig rig;
    rig.Start([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(7);
        account.OpenFishery(200);
    });
    const auto measure = [&](std::string_view name, const std::function<void()>& open) {
        const Recording frames = rig.Record([&] {
            open();
            // Cards fade in one after another, and each asks for its pictures only once it shows. The driver runs one
            // step of the logic a frame, so they take as many frames to come as at sixty a second, however long those
            // take: on a busy machine the real window runs several steps a frame.
            for (int frame = 0, settled = 0; frame < MOST_FRAMES && settled < FRAMES_SETTLED; ++frame) {
                rig.Frames();
                settled = rig.SpritesAwaited().empty() ? settled + 1 : 0;
            }
        });
        const auto last =
            std::ranges::find_if(frames.spritesAwaited | std::views::reverse, [](size_t n) { return n > 0; });
        const size_t shown = std::min(size_t(frames.spritesAwaited.rend() - last), frames.millis.size() - 1);
        double seconds = 0;
        // A frame takes at least a step of the logic, as in the real window.
        for (size_t frame = 0; frame <= shown; ++frame)
            seconds += std::max(frames.millis[frame] / 1000, double(Time::FRAME));
        report.Row(fmt::format("{}: last picture", name), seconds, 1, "s",
                   fmt::format("in frame {}, longest {:.0f} ms", shown, frames.Longest()));
    };
    const auto back = [&] {
        StackManager::PopTo(StackedUI::mainUI, false, {});
        rig.ClosePopups();
        measure("lobby again", [] {});
    };
    for (int opening = 1; opening <= 2; ++opening) {
        measure(fmt::format("record holders, opening {}", opening),
                [] { UIManager::Instance()->OpenStackedUI(MenuID::FISHERYRANKING, "100"); });
        back();
        measure(fmt::format("the fisheries, opening {}", opening), [&] { rig.Tap("MainUI/fishery"); });
        back();
    }
}

void Sections::Travel(Report& report)
{
    constexpr size_t CHANGES = 100;

    Rig rig;
    rig.Start();
    const std::vector<uint16_t> fisheries = Rig::Fisheries();
    std::map<uint16_t, std::vector<double>> seconds;
    std::vector<double> resident;
    // A first round fills the caches; the growth is that from the second round to the last.
    for (size_t change = 1; change <= fisheries.size() + CHANGES; ++change) {
        const uint16_t fishery = fisheries[change % fisheries.size()];
        double waited = 0;
        for (const double millis : rig.Record([&] { rig.Travel(fishery); }).millis)
            waited += std::max(millis / 1000, double(Time::FRAME));
        seconds[fishery].push_back(waited);
        rig.ClosePopups();
        if (change > fisheries.size()) resident.push_back(ResidentMib());
    }

    const auto slowest = std::ranges::max_element(seconds, {}, [](const auto& entry) { return Median(entry.second); });
    report.Row(fmt::format("changing to the slowest fishery, {}", slowest->first), Median(slowest->second), 1, "s");
    report.Row("peak memory over 100 changes", PeakMib(), 200, "MiB");
    const auto round = std::ssize(fisheries);
    const double before = Median({resident.begin(), resident.begin() + round});
    const double after = Median({resident.end() - round, resident.end()});
    report.Row("growth over 100 changes", 100 * (after / before - 1), 5, "%",
               fmt::format("{:.0f} to {:.0f} MiB", before, after));
}

} // namespace tw
