// Measures a request's round trip on loopback against the least that any server would have to do for it.

#include "../bench/Report.h"
#include "core/Cipher.h"
#include "server/Arranger.h"
#include "server/EmbeddedServer.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace tw;
using namespace tw::server;

constexpr size_t SAMPLES = 1000;
constexpr size_t STARTS = 21;
// How many times the baseline's median a request's median may take.
constexpr double BUDGET = 3;

double Microseconds(const std::function<void()>& action)
{
    const double start = WallMillis();
    action();
    return 1000 * (WallMillis() - start);
}

// Each call opens a connection of its own. The player and the baseline both come through here, so
// that cost is in both sides of the ratio.
std::string Exchange(const std::string& address, Endpoint endpoint, const std::string& body)
{
    httplib::Client client(address, endpoint.port);
    // Otherwise the system may hold back small packets to join them, and that delay would hide the
    // work being measured.
    client.set_tcp_nodelay(true);
    const auto result = client.Post(fmt::format("/{}", endpoint.packet), body, "application/json");
    // The result is empty when no reply came at all, so that is tested before the status is read.
    if (!result || result->status != HttpStatus::OK) throw std::runtime_error("a request failed");
    return result->body;
}

/// An empty HTTP exchange and one bare commit.
class Baseline {
public:
    explicit Baseline(const std::filesystem::path& file) : database(file)
    {
        // The table must not exist yet, so the file has to be a new one.
        database.RunScript("CREATE TABLE counter (value); INSERT INTO counter VALUES (0)");
        http.set_tcp_nodelay(true);
        http.Post("/0", [](const auto&, auto&) {});
        // The port is bound before the thread starts, so it is known here and the first `Run` can
        // connect even if the thread is not accepting yet.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { http.listen_after_bind(); });
        // One exchange outside the samples, so a baseline that does not work throws here, before
        // anything is timed.
        Run();
    }

    // The thread's destructor joins it, and it ends only when listening stops. `thread` is
    // declared last so that it is joined before the server and the database go.
    ~Baseline() { http.stop(); }

    void Run()
    {
        // Packet 0 makes the path "/0", the one the empty handler answers.
        Exchange("127.0.0.1", {port, 0}, "");
        database.Run("UPDATE counter SET value = value + 1", {});
    }

private:
    Database database;
    httplib::Server http;
    int port = 0;
    std::jthread thread;
};

/// A player well into the game, on an embedded server.
class Player {
public:
    explicit Player(const std::filesystem::path& dataDir) : embedded({.dataDir = dataDir, .key = key})
    {
        userID = Arranger::NewAccount(embedded.Server());
        Arranger arranger(embedded.Server());
        arranger.OpenFishery(500);
        // Each round of requests asks for one energy, so this lasts for all the samples.
        arranger.Give(SortID::ENERGY, SAMPLES);
        arranger.Give(SortID::GACHA_BOX_NORMAL, 100);
        // `deviceKey` is still empty during this call, so `Send` leaves it out; every later
        // request carries the one in the reply.
        deviceKey = Send(Packet::GAME_LOGIN, {{"socialType", 0}}).Get<std::string>("deviceKey");
    }

    Json Send(Endpoint endpoint, Json keys)
    {
        // `keys` is a copy, so the caller's request can be sent again unchanged. `time` rises with
        // every request, so no two are alike.
        keys.Merge({{"userID", userID}, {"idfa", "bench"}, {"time", ++time}});
        if (!deviceKey.empty()) keys["deviceKey"] = deviceKey;
        const auto reply = cipher.Decrypt256(Exchange(embedded.Address(), endpoint, cipher.AESEncrypt256(keys.Dump())));
        // The reply must begin with exactly this text, so the order of its fields matters.
        // `value()` throws if nothing could be decrypted.
        if (!reply.value().starts_with(R"({"ret":1,)")) throw std::runtime_error("a request was refused");
        return Json::Parse(*reply);
    }

private:
    // Members are built in the order declared: the key must come before the cipher and the server,
    // which both take it.
    std::string key = Cipher::RandomKey();
    Cipher cipher{key};
    EmbeddedServer embedded;
    std::string userID;
    std::string deviceKey;
    int64_t time = 0;
};

double MedianStartAndStop(const std::filesystem::path& dataDir)
{
    std::vector<double> times(STARTS);
    // The server is a temporary that dies at the end of the statement, inside the timed lambda, so
    // the figure covers stopping as well as starting.
    for (double& time : times)
        time = Microseconds([&] { EmbeddedServer({.dataDir = dataDir, .key = Cipher::RandomKey()}).Address(); });
    return Median(times);
}

/// The requests of one catch. They take turns with the baseline, so that a busy machine slows all alike.
bool Measure(const std::filesystem::path& folder)
{
    Player player(folder);
    Baseline baseline(folder / "baseline.db");
    // Every round sends these in this order, as steps of one catch.
    const std::pair<Endpoint, Json> requests[]{
        {Packet::USE_ITEMS, {{"energy", 1}, {"weightItem", 0}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", 0}}},
        {Packet::FISHING_RESULT,
         {{"battleResult", 1},
          {"fishType", 0},
          {"fishID", 1},
          {"fishWeight", 0.1},
          {"fishPrice", 1},
          {"fishStar", 1},
          {"fishPoint", 1},
          {"comboCnt", 0}}},
        {Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", 1}}},
        {Packet::MY_CHAMP, {}},
    };

    std::vector<double> bare;
    std::vector<double> all;
    std::map<int, std::vector<double>> byPacket;
    for (size_t i = 0; i < SAMPLES; ++i) {
        bare.push_back(Microseconds([&] { baseline.Run(); }));
        // `emplace_back` returns the element it added, so one timing goes both into `all` and into
        // its packet's list. After 1000 rounds `all` holds 4000 values, against 1000 in `bare`.
        for (const auto& [endpoint, keys] : requests)
            byPacket[endpoint.packet].push_back(all.emplace_back(Microseconds([&] { player.Send(endpoint, keys); })));
    }

    // The budget is a ratio, so it carries over between machines: 450 us against a bare 150 gives
    // 3, which just passes.
    const double unit = Median(bare);
    std::string note = fmt::format("{:.0f} us to {:.0f};", Median(all), unit);
    for (const auto& [packet, times] : byPacket) note += fmt::format(" {}: {:.0f},", packet, Median(times));
    note += fmt::format(" start and stop: {:.0f}", MedianStartAndStop(folder / "empty"));
    Report report;
    report.Row("a request's median round trip", Median(all) / unit, BUDGET, "x bare", note);
    return report.AllPassed();
}

} // namespace

int main()
{
    // The process ID keeps runs at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("tidewhirl-bench-{}", getpid());
    // The player and the baseline live inside `Measure`, so both have closed their files before
    // the folder is removed.
    const bool isWithinBudget = Measure(folder);
    std::filesystem::remove_all(folder);
    return isWithinBudget ? EXIT_SUCCESS : EXIT_FAILURE;
}
