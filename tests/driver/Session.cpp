/*
 * Runs the game and a server in one process, joined by a fake HTTP handler and one clock. Launch
 * installs the fake services and builds the game; its requests come to Carry, and Answer decides
 * whether they meet the server, a scripted reply or nothing, and records the exchange. Quit keeps
 * the time for the next Launch and the user id for Account, while the server lives on. Drawing is
 * optional, and its window is opened on demand.
 */
#include "driver/Session.h"

#include "core/Faults.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/PrefKey.h"
#include "platform/Window.h"
#include "ui/UIManager.h"
#include "ui/stack/StackedUI.h"

namespace tw {

namespace {

constexpr float BOOT_PATIENCE = 30;

/// The port and the path of "http://host:port/path".
std::pair<int, std::string> Locate(std::string_view url)
{
    // Searching from "//" skips the colon of the scheme. "//host:8080/17" gives 8080 and "/17";
    // with no path the result is 0 and an empty string.
    const size_t colon = url.find(':', url.find("//"));
    const size_t slash = url.find('/', colon);
    if (slash == url.npos) return {};
    return {ParseNumber<int>(url.substr(colon + 1, slash - colon - 1)).value_or(0), std::string(url.substr(slash))};
}

/// The context outlives every session, as it outlives the game in the real program.
void OpenWindow(glm::ivec2 size)
{
    static const Window window({.width = size.x, .height = size.y, .vsync = false, .offscreen = true});
}

} // namespace

Session::Session()
{
    serverOptions.key = Cipher::RandomKey();
    serverOptions.clock = [this] { return Now(); };
    serverOptions.seed = 1;
    serverOptions.settings.tutorial = false;
}

Session::~Session()
{
    Quit();
}

int64_t& Session::Now()
{
    // The reference is to a different variable before and after an install, so it must not be kept
    // across a launch.
    return Platform::IsInstalled() ? As<ManualClock>(Platform::Clock()).now : nowWhileOff;
}

server::GameServer& Session::Server()
{
    if (!server) server.emplace(serverOptions);
    return *server;
}

void Session::Launch()
{
    // Must come before the install, because Quit reads the time and the user id from the services
    // of the old run.
    Quit();
    Platform::Install(FakeServices(folder.Path()));
    Now() = nowWhileOff;
    Device().language = deviceLanguage;
    Device().region = deviceRegion;
    As<FakeHttp>(Platform::Http()).handler = std::bind_front(&Session::Carry, this);
    if (!storedLanguage.empty()) Prefs::SetString(PrefKey::Language, storedLanguage);
    if (onFault) SetFaultHandler(onFault);
    Random::Seed(randomSeed++);
    Canvas::SetScreenSize(screenSize);
    // Built last, so that its constructor already finds the clock, preferences, handler, seed and
    // screen size in place.
    game.emplace(Cipher(serverOptions.key));
}

void Session::Quit()
{
    if (!game) return;
    userID = Prefs::GetString(PrefKey::UserID);
    nowWhileOff = Now();
    display.reset();
    game.reset();
}

/// They would cover the lobby in every test. One that wants its offer switches it on again in `arrange`.
static void KeepStarterPacksClosed()
{
    constexpr int FISHERY_STEP = 100;
    constexpr int LAST_FISHERY = 1300;
    for (int fishery = FISHERY_STEP; fishery <= LAST_FISHERY; fishery += FISHERY_STEP)
        Platform::Preferences().SetInt(KeyText(PrefKey::ShowStarterPack_, fishery), 0);
}

void Session::StartInLobby(const std::function<void(server::Arranger&)>& arrange)
{
    Launch();
    KeepStarterPacksClosed();
    if (arrange) {
        // Stored before WaitForLobby runs its frames, so the login can find this account, and
        // Account below reads the same id.
        Prefs::SetString(PrefKey::UserID, server::Arranger::NewAccount(Server()));
        server::Arranger account = Account();
        arrange(account);
    }
    WaitForLobby();
}

void Session::Restart()
{
    Launch();
    WaitForLobby();
}

void Session::WaitForLobby()
{
    // The flag is cleared at each look, not once, because the login happens at some frame during
    // the wait.
    const auto entered = [] {
        // Each login arms the special offer, which would cover the lobby from level 2 on.
        Prefs::SetInt(PrefKey::ShowSpecialPack, 0);
        return StackedUI::mainUI && StackManager::Contains(*StackedUI::mainUI);
    };
    WaitUntil(entered, "the lobby", BOOT_PATIENCE);
    Settle();
}

void Session::ClosePopups()
{
    constexpr float BETWEEN_POPUPS = 0.5f;
    constexpr int MOST_PRESSES = 100;

    for (int presses = 0;; ++presses) {
        // The wait comes before the look, so a popup that follows the last one has time to open.
        Wait(BETWEEN_POPUPS);
        if (StackManager::Peek() == StackedUI::mainUI.Get()) return;
        if (presses == MOST_PRESSES)
            throw std::runtime_error("Back does not close " + StackManager::Peek()->GetNode().Name());
        if (IsShowing("CardpackOpenPopup/skip")) Tap("CardpackOpenPopup/skip");
        Back();
    }
}

void Session::SkipTime(int64_t millis)
{
    Now() += millis;
}

server::Arranger Session::Account()
{
    return server::Arranger(Server(), game ? Prefs::GetString(PrefKey::UserID) : userID);
}

void Session::AnswerNext(Endpoint endpoint, const Json& reply)
{
    AnswerNextWithBody(endpoint, Cipher(serverOptions.key).AESEncrypt256(reply.Dump()));
}

std::vector<Json> Session::Sent(Endpoint endpoint) const
{
    std::vector<Json> bodies;
    for (const Exchange& exchange : exchanges)
        if (exchange.endpoint == endpoint) bodies.push_back(exchange.request);
    return bodies;
}

void Session::Carry(const HttpRequest& request, HttpClient::Completion complete)
{
    // Answered at once even with latency: the server acts when the request is sent, and just the
    // completion is put off.
    HttpResponse response = Answer(request);
    if (latencyFrames == 0) return complete(std::move(response));
    Scene::Root().StartRoutine([=, frames = latencyFrames]() -> Routine {
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
        complete(response);
    });
}

HttpResponse Session::Answer(const HttpRequest& request)
{
    const auto [port, path] = Locate(request.url);
    if (!request.body) {
        const server::HttpResponse page = Server().Get(port, path);
        return {page.status, page.body};
    }

    const Cipher cipher(serverOptions.key);
    const Endpoint endpoint{port, ParseNumber<int>(std::string_view(path).substr(1)).value()};
    Exchange& exchange =
        exchanges.emplace_back(Exchange{endpoint, Json::Parse(cipher.Decrypt256(*request.body).value())});
    const Fate fate = network ? network(endpoint) : Fate::DELIVERED;
    // LOST leaves before the server has seen the request; REPLY_LOST below leaves after it has
    // been answered, so a resend may meet changed state.
    if (fate == Fate::LOST) return {.error = "the request was lost"};

    server::HttpResponse response;
    // A scripted reply stands in for the server, which then never hears of the request. Extracting
    // it makes it answer once.
    if (const auto script = scripted.lower_bound(endpoint); script != scripted.end() && script->first == endpoint)
        response.body = std::move(scripted.extract(script).mapped());
    else
        response = Server().Post(endpoint, *request.body);

    // The exchange keeps the reply as it was before any garbling; one that cannot be decrypted or
    // parsed is kept as null.
    if (response.status == server::HttpStatus::OK)
        exchange.reply = Json::TryParse(cipher.Decrypt256(response.body).value_or("")).value_or(nullptr);
    else
        ReportFault("the server refused " + path + ": " + response.body);

    if (fate == Fate::REPLY_LOST) return {.error = "the reply was lost"};
    return {response.status, fate == Fate::REPLY_GARBLED ? response.body.substr(1) : response.body};
}

void Session::Draw()
{
    OpenWindow(screenSize);
    // Quit drops the display, so the first draw after a launch builds it again, and the window
    // must be open by then.
    if (!display) display.emplace();
    display->Draw();
}

void Session::KeepFramesShort()
{
    OpenWindow(screenSize);
    if (!display) display.emplace();
    display->KeepFramesShort();
}

Bitmap Session::Screenshot()
{
    Draw();
    return Shown();
}

Bitmap Session::Shown() const
{
    // A frame that drew nothing left the window with the picture before, as a real window goes on showing it.
    RenderTarget::BindWindow(screenSize.x, screenSize.y);
    return RenderTarget::ReadBound();
}

void WatchAdvert()
{
    Driver::WaitFor("AdvertScreen");
    // Waiting for the screen first matters: before it opens, its countdown would count as gone.
    Driver::WaitUntilGone("AdvertScreen/countdown");
    Driver::Tap("AdvertScreen/close");
}

} // namespace tw
