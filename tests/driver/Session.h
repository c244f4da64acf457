#pragma once

#include "app/Display.h"
#include "app/Game.h"
#include "core/Json.h"
#include "core/Protocol.h"
#include "driver/Driver.h"
#include "platform/Fakes.h"
#include "server/Arranger.h"
#include "server/GameServer.h"

namespace tw {

/// One player's device and a server of their own in this process: the whole game without a window, on a virtual clock.
class Session : public Driver {
public:
    /// What becomes of a request on its way.
    enum class Fate { DELIVERED, LOST, REPLY_LOST, REPLY_GARBLED };

    struct Exchange {
        Endpoint endpoint;
        Json request;
        /// Null when the request never arrived.
        Json reply;
    };

    Session();
    ~Session();

    /// Starts the game at its title, and the server too the first time.
    void Launch();
    void Quit();

    /// Launches and waits for the lobby. `arrange` prepares the new account on the server before the game sees it.
    void StartInLobby(const std::function<void(server::Arranger&)>& arrange = {});

    /// Quits, and starts again on the same data as far as the lobby.
    void Restart();
    void WaitForLobby();

    /// Presses Back until the lobby is on top and stays there.
    void ClosePopups();

    /// Moves the clocks of device and server alike, without running frames.
    void SkipTime(int64_t millis);

    /// Hands the game what the window would, such as MINIMIZE and RESTORE.
    void Send(const InputEvent& event) { game->Handle(event); }
    bool GameHasQuit() const { return game->WantsToQuit(); }

    server::GameServer& Server();

    /// The next request starts it again with `serverOptions`, and finds the accounts only if those name a folder.
    void StopServer() { server.reset(); }

    /// The signed-in account on the server. The game learns of a change with its next sync.
    server::Arranger Account();
    static FakeDevice& Device() { return As<FakeDevice>(Platform::Device()); }

    /// The bodies of the requests of that kind so far, resends included.
    std::vector<Json> Sent(Endpoint endpoint) const;

    /// Answers the next request of that kind with this, without the server's seeing it.
    void AnswerNext(Endpoint endpoint, const Json& reply);

    /// The same with a body as it travels, enciphered or not.
    void AnswerNextWithBody(Endpoint endpoint, std::string body) { scripted.emplace(endpoint, std::move(body)); }

    /// Draws a frame into an offscreen window, and gives what the window then shows.
    void Draw();
    Bitmap Screenshot();

    /// What the window shows now, without drawing.
    Bitmap Shown() const;

    /// Draws as the game's window does, spreading the making of new pictures over the frames, rather than finishing
    /// each picture at once as a screenshot needs.
    void KeepFramesShort();

    /// The sprites that the last frame drawn left out, since their pictures were not made yet.
    std::vector<std::string> SpritesAwaited() const
    {
        return display ? display->SpritesAwaited() : std::vector<std::string>{};
    }

    // These take effect at the next launch.
    server::GameServer::Options serverOptions;
    glm::ivec2 screenSize{1280, 720};
    std::string deviceLanguage = "en";
    std::string deviceRegion = "GBR";
    /// A language code such as "DE", as if it had been chosen in the settings.
    std::string storedLanguage;
    uint64_t randomSeed = 1;
    std::function<void(std::string_view)> onFault;

    /// Decides each request's fate; without it all are delivered.
    std::function<Fate(Endpoint)> network;

    /// The frames for which each reply is held back.
    int latencyFrames = 0;
    std::vector<Exchange> exchanges;

private:
    int64_t& Now();
    void Carry(const HttpRequest& request, HttpClient::Completion complete);
    HttpResponse Answer(const HttpRequest& request);

    TemporaryFolder folder;
    int64_t nowWhileOff = ManualClock().now;
    std::string userID;
    std::multimap<Endpoint, std::string> scripted;
    std::optional<server::GameServer> server;
    std::optional<Game> game;
    std::optional<Display> display;
};

/// Waits for the advert, sits through its countdown, and closes it.
void WatchAdvert();

} // namespace tw
