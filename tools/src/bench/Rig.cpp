/*
 * Plays the game offscreen and times its frames. Listeners at the start of a frame store three
 * clock readings, and a routine that wakes at the end of each frame draws it, waits for the
 * graphics driver and appends the differences to the current recording. Whether `recording` holds
 * a value is the switch between the two modes: without one, frames run but are not drawn here.
 * `Start` must come before any recording, since it creates the display and the routine.
 */
#include "Rig.h"

#include "Report.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/gfx/Draw.h"
#include "engine/scene/Scene.h"
#include "server/account/Account.h"
#include "server/account/Fisheries.h"
#include "ui/UIManager.h"
#include "ui/stack/StackedUI.h"

#include <fmt/format.h>

namespace tw {

namespace {

constexpr uint16_t LAST_FISHERY = 1300;
constexpr uint8_t LARGEST_TANK = 20;

/// Fills every fishery's tank with its own species, each as often as it takes, since the costliest tank is not known
/// beforehand.
void Furnish(server::Arranger& account)
{
    account.SkipTutorial();
    account.OpenFishery(LAST_FISHERY);
    std::vector<uint16_t> kept;
    account.Edit([&](server::Account& stored) {
        for (server::Fishery& fishery : server::OpenFisheries(stored)) {
            fishery.tankSize = LARGEST_TANK;
            const auto species = stored.tables.GetFishesOnFishery(fishery.id);
            // Species take turns: with three of them, a tank of 20 gets 7, 7 and 6. The check for
            // none also keeps the remainder from dividing by zero.
            for (size_t i = 0; i < LARGEST_TANK && !species.empty(); ++i)
                kept.push_back(species[i % species.size()]->FishID);
        }
    });
    for (const uint16_t fishID : kept) account.KeepFish(fishID);
}

/// The window's size: 1280x720, or what BENCH_SIZE says, such as 2560x1080.
glm::ivec2 WindowSize()
{
    glm::ivec2 size{1280, 720};
    const char* const chosen = std::getenv("BENCH_SIZE");
    // Both numbers must be read; without the variable, the default size stands.
    if (chosen && std::sscanf(chosen, "%dx%d", &size.x, &size.y) != 2)
        throw std::runtime_error(fmt::format("BENCH_SIZE is {}, not a size such as 2560x1080", chosen));
    return size;
}

void FillScreen()
{
    DrawFullScreen(Material{"world/overlay WHOLE"}.Set("uColor", Color::BLACK));
    // Drawing commands are only queued, so without this wait the clock would be read before the
    // pixels are done.
    Gpu::Finish();
}

} // namespace

// `Window` is the first base, so it exists before `Session` is built. Without vsync, a frame's
// time is not rounded up to the display's refresh.
Rig::Rig() : Window({.width = WindowSize().x, .height = WindowSize().y, .vsync = false, .offscreen = true})
{
    screenSize = WindowSize();
    onFault = [](std::string_view what) {
        fmt::print(stderr, "the game is at fault: {}\n", what);
        // Ends the process at once, without unwinding, so no figures follow from a faulty game.
        std::_Exit(EXIT_FAILURE);
    };
}

void Rig::Start(const std::function<void(server::Arranger&)>& arrange)
{
    // Connected before the game's own listeners, so that a frame's time includes its input and its replies.
    Scene::OnFrameStart().Connect([this] {
        frameStart = WallMillis();
        frameProcessorStart = ProcessorMillis();
        frameThreadStart = ThreadMillis();
    });
    StartInLobby(arrange ? arrange : Furnish);
    ClosePopups();
    display.emplace().KeepFramesShort();
    Scene::Root().StartRoutine(DrawFrames());
    // The result is dropped: this second takes the cost of the first frames drawn, which would
    // otherwise land in the caller's first recording.
    RecordSeconds(1);
}

Routine Rig::DrawFrames()
{
    while (true) {
        co_await EndOfFrame();
        if (recording) FinishFrame();
    }
}

void Rig::FinishFrame()
{
    const long callsBefore = Gpu::DrawCalls();
    display->Draw();
    Gpu::Finish();
    const double drawn = WallMillis();
    const double processorDrawn = ProcessorMillis();
    recording->millis.push_back(drawn - frameStart);
    recording->processorMillis.push_back(processorDrawn - frameProcessorStart);
    recording->threadMillis.push_back(ThreadMillis() - frameThreadStart);
    // Counted before the fill below, whose own draw call must not be added to the frame's.
    recording->drawCalls.push_back(double(Gpu::DrawCalls() - callsBefore));
    recording->spritesAwaited.push_back(display->SpritesAwaited().size());

    // The fill paints over the frame, and its cost is kept apart as a yardstick for the same
    // window size.
    FillScreen();
    recording->fillMillis.push_back(WallMillis() - drawn);
    recording->fillProcessorMillis.push_back(ProcessorMillis() - processorDrawn);
}

Recording Rig::Record(const std::function<void()>& play)
{
    recording.emplace();
    play();
    exchanges.clear();
    // Hands the recording over and leaves the member empty, which stops `DrawFrames` from drawing.
    return *std::exchange(recording, std::nullopt);
}

Recording Rig::RecordSeconds(float seconds)
{
    return Record([=] { Wait(seconds); });
}

std::vector<uint16_t> Rig::Fisheries()
{
    std::vector<uint16_t> ids;
    for (const auto& row : GameManager::ServerGD().LevelUpFisheryOpen) ids.push_back(row.fisheryID());
    return ids;
}

void Rig::Travel(uint16_t fisheryID)
{
    if (StageManager::Instance().CurrentFisheryID() == fisheryID) return;
    // The reference turns null once the old lobby is gone. Without that wait, `WaitForLobby` could
    // be satisfied by the lobby being left.
    const Ref<StackedUI> left = StackedUI::mainUI;
    UIManager::Instance()->GoBattle(fisheryID, GameMode::PVE);
    WaitUntil([&] { return !left; }, "the old lobby to go");
    WaitForLobby();
}

} // namespace tw
