#include "server/GameServer.h"

#include "core/Cipher.h"
#include "core/Log.h"
#include "server/Content.h"
#include "server/account/DeviceKeys.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"
#include "server/storage/SentReply.h"

#include <fmt/format.h>

#include <chrono>
#include <mutex>
#include <random>

namespace tw::server {

namespace {

int64_t SystemTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

constexpr std::string_view SAVE_NAME = "server.db";

/// Empty when there is no data folder.
std::filesystem::path DataFile(const std::filesystem::path& dataDir, std::string_view name)
{
    if (dataDir.empty()) return {};
    std::filesystem::create_directories(dataDir);
    return dataDir / name;
}

std::optional<Json> OutageReply(const std::optional<Outage>& outage, int code, int64_t now)
{
    if (!outage || !IsInForce(*outage, now)) return std::nullopt;
    return Json{{"ret", code},
                {"start_time", outage->startTime},
                {"end_time", outage->endTime},
                {"server_msg", outage->title},
                {"server_long_msg", outage->text},
                {"server_return_url", outage->returnURL}};
}

Json RunHandler(World& world, const Route& route, const Request& request)
{
    if (const auto* open = std::get_if<OpenHandler>(&route.handler)) return (*open)(world, request);

    Account account(world, Require(Account::Find(world, request.UserID())));
    Require(IsOnItsDevice(account.profile, request), Ret::OTHER_DEVICE);
    Json keys = std::get<Handler>(route.handler)(account, request);
    account.Save();
    return keys;
}

/// Other requests may have come between a request and its resend, and the game takes a reply's totals as they stand.
void BringUpToDate(Json& kept, World& world, const Request& request)
{
    if (kept.Has("serverTime")) kept["serverTime"] = world.now;
    const auto id = Account::Find(world, request.UserID());
    if (!id) return;
    Account account(world, *id);
    const Json totals = Totals(account);
    for (const auto& [key, value] : totals.Members())
        if (kept.Has(key)) kept[key] = value;
}

/// The kept reply of a login holds the hash of the key that it gave in place of the key. A resend of it is answered
/// only while nobody has logged in since, and with a new key, since the device never had the first. That reply is kept
/// in its turn, so that the next resend finds the key that the account has now.
bool AnswerLoginAgain(Json& kept, World& world, const Request& request)
{
    const auto id = Account::Find(world, kept.Get<std::string>("userID"));
    if (!id) return false;
    Account account(world, *id);
    Profile& profile = account.profile;
    if (!kept.Has("deviceKey")) return IsOnItsDevice(profile, request);
    if (profile.device != request.Device() || profile.deviceKey != kept.Get<std::string>("deviceKey")) return false;
    kept["deviceKey"] = IssueDeviceKey(profile);
    account.Save();
    return true;
}

/// A kept reply goes only to the device that the account is on: one that has been displaced hears nothing more.
std::optional<Json> AnswerAgain(Json kept, World& world, const Route& route, const Request& request)
{
    if (route.endpoint == Packet::GAME_LOGIN) {
        if (!AnswerLoginAgain(kept, world, request)) return std::nullopt;
    } else if (std::holds_alternative<Handler>(route.handler)) {
        const auto id = Account::Find(world, request.UserID());
        if (!id) return Json{{"ret", REFUSED}};
        if (!IsOnItsDevice(Account(world, *id).profile, request)) return Json{{"ret", Ret::OTHER_DEVICE}};
    }
    BringUpToDate(kept, world, request);
    return kept;
}

/// A login's key is kept only as its hash.
void Keep(const SentReply& sent, Json reply)
{
    if (reply.Has("deviceKey")) reply["deviceKey"] = HashOf(reply.Get<std::string>("deviceKey"));
    sent.Keep(reply);
}

Json Answer(World& world, const Route& route, const Request& request, std::string_view text)
{
    if (auto reply = OutageReply(world.settings.closing, Ret::CLOSING, world.now)) return *reply;
    if (auto reply = OutageReply(world.settings.maintenance, Ret::MAINTENANCE, world.now)) return *reply;

    Database::Transaction transaction(world.database);
    const SentReply sent(world.database, route.endpoint.packet, request, text);
    if (auto kept = sent.Find()) {
        // A login that the device may no longer repeat is made again, and refused if it cannot be.
        if (auto reply = AnswerAgain(*std::move(kept), world, route, request)) {
            if (reply->Has("deviceKey")) Keep(sent, *reply);
            transaction.Commit();
            return *reply;
        }
    }

    Json reply{{"ret", Ret::SUCCESS}};
    try {
        reply.Merge(RunHandler(world, route, request));
    } catch (const Refusal& refusal) {
        return {{"ret", refusal.code}};
    }
    // A request that changed nothing can simply be answered again. Equipping must be done again, since the game wears
    // whatever was confirmed last.
    if (transaction.HasChanges() && route.endpoint != Packet::EQUIP_GEAR) Keep(sent, reply);
    transaction.Commit();
    return reply;
}

template <class Serve>
HttpResponse CatchingErrors(Serve serve)
{
    try {
        return serve();
    } catch (const MalformedRequest& error) {
        return {HttpStatus::BAD_REQUEST, error.what()};
    } catch (const std::exception& error) {
        Log::Error(fmt::format("A request failed: {}", error.what()));
        return {HttpStatus::SERVER_ERROR, "the server failed; its log says why"};
    }
}

} // namespace

struct GameServer::State {
    explicit State(Options options)
        : cipher(options.key), clock(options.clock ? std::move(options.clock) : SystemTime),
          random{options.seed.value_or(std::random_device{}()), clock()},
          settings(DataFile(options.dataDir, "settings.json"), std::move(options.settings)),
          content(std::move(options.tables), std::move(options.texts)),
          found(RecoverSave(DataFile(options.dataDir, SAVE_NAME), options.startAfreshWhenLost)),
          database(DataFile(options.dataDir, SAVE_NAME)),
          founding(OpenSchema(database, {static_cast<int64_t>(random.Next()), clock()})),
          copier(DataFile(options.dataDir, SAVE_NAME))
    {}

    World CurrentWorld()
    {
        return {content, content.Tables(), settings.Current(), database, random, founding.seed, founding.time, clock()};
    }

    const Cipher cipher;
    std::mutex mutex;
    std::function<int64_t()> clock;
    Random random;
    SettingsFile settings;
    Content content;
    const SaveFound found;
    Database database;
    const Founding founding;
    SaveCopier copier;
};

GameServer::GameServer(Options options) : state(std::make_unique<State>(std::move(options))) {}

GameServer::~GameServer() = default;

SaveFound GameServer::SaveOpened() const
{
    return state->found;
}

HttpResponse GameServer::Post(Endpoint endpoint, std::string_view body, std::string_view host)
{
    return CatchingErrors([&]() -> HttpResponse {
        const Route* route = FindBy(AllRoutes(), &Route::endpoint, endpoint);
        if (!route) return {HttpStatus::NOT_FOUND, "no such request"};
        if (body.size() > MAX_BODY_BYTES) return {HttpStatus::TOO_LARGE, "the body is too large"};

        // One message for both faults: telling them apart would let a stranger probe the cipher's padding.
        const std::string text = state->cipher.Decrypt256(body).value_or("");
        const Request request(text, host);

        const std::scoped_lock lock(state->mutex);
        World world = state->CurrentWorld();
        return {HttpStatus::OK, state->cipher.AESEncrypt256(Answer(world, *route, request, text).Dump())};
    });
}

HttpResponse GameServer::Get(int port, std::string_view path)
{
    return CatchingErrors([&]() -> HttpResponse {
        const std::scoped_lock lock(state->mutex);
        if (port != Port::STATUS || path != state->content.TextsPath()) return {HttpStatus::NOT_FOUND, "no such file"};
        return {HttpStatus::OK, state->content.Texts()};
    });
}

void GameServer::SetSettings(Settings settings)
{
    const std::scoped_lock lock(state->mutex);
    state->settings.SetDefaults(std::move(settings));
}

void GameServer::Transact(const std::function<void(World&)>& action)
{
    const std::scoped_lock lock(state->mutex);
    World world = state->CurrentWorld();
    Database::Transaction transaction(world.database);
    action(world);
    transaction.Commit();
}

} // namespace tw::server
