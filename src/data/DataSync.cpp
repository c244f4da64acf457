/*
 * Brings the localised texts and then the data tables up to date through a chain of callbacks.
 * Start downloads the texts or takes those at hand, and both ways meet in LoadLocalizeData, which
 * asks for the data versions. That reply leads to the built-in tables or to SyncTables, which
 * loads the caches that are still current and requests the rest. Preferences carry texts, table
 * replies and versions from one run to the next. GameManager starts a run with CheckLocalize and
 * polls it with ServerCheckDone.
 */
#include "data/DataSync.h"

#include "core/Log.h"
#include "core/Url.h"
#include "core/tables/ServerDataVersion.h"
#include "core/tables/TableSource.h"
#include "core/text/LocalizationCsv.h"
#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"

#include <fstream>

namespace tw {

namespace {

/// The version reply's code for "go on with the tables that you have".
constexpr int keepTables = 1000;

// The type names the table in GameManager, in the version records and in the request to the
// server, so all three must agree on it. The key is where the text of the table's last good reply
// is kept.
struct TableCache {
    std::string_view type;
    PrefKey key;
};

/// In the order in which they are asked for.
constexpr TableCache tableCaches[] = {
    {"FishData", PrefKey::LocalFishData},
    {"RodData", PrefKey::LocalRodData},
    {"LineData", PrefKey::LocalLineData},
    {"BaitData", PrefKey::LocalBaitData},
    {"BaitLevelData", PrefKey::LocalBaitLevelData},
    {"FishTypePoint", PrefKey::LocalFishTypePoint},
    {"BattleFormulaData", PrefKey::LocalFormulaData},
    {"LevelUpFisheryOpen", PrefKey::LocalLevelUpFisheryOpen},
    {"QuestMainData", PrefKey::LocalQuestMainData},
    {"QuestDailyData", PrefKey::LocalQuestDailyData},
    {"OptionData", PrefKey::LocalOptionData},
    {"FisheryBaitLevelData", PrefKey::LocalFisheryBaitLevelData},
    {"FishTankSizeData", PrefKey::LocalFishtankSizeData},
    {"FisheryLevelRewardData", PrefKey::LocalFisheryLevelRewardData},
    {"FishStarRewardData", PrefKey::LocalFishStarRewardData},
    {"CardPackData", PrefKey::LocalCardPackData},
    {"ChampGroupRewardData", PrefKey::LocalChampGroupRewardData},
    {"EventChampGroupRewardData", PrefKey::LocalEventChampGroupRewardData},
    {"FishMissionData", PrefKey::LocalFishMissionData},
    {"AttendanceReward", PrefKey::LocalAttendanceReward},
    {"FishingFestaReward", PrefKey::LocalFishingFestaReward},
    {"RandomBoxRateData", PrefKey::LocalRandomBoxRateData},
    {"PassLVRewardData", PrefKey::LocalPassLVRewardData},
    {"PassQuestDailyData", PrefKey::LocalPassQuestDailyData},
    {"PassQuestSeasonData", PrefKey::LocalPassQuestSeasonData},
};

std::filesystem::path DownloadPath()
{
    return Platform::Folder().Path() / "LocalizationData";
}

std::optional<ServerDataVersion> StoredVersions()
{
    // An unreadable record counts as none, just like an absent one.
    try {
        return Json::Parse(Prefs::GetString(PrefKey::LocalDataVersion)).As<ServerDataVersion>();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// False, and the table stays as it is, when its cache is absent or cannot be read.
bool LoadCached(const TableCache& table)
{
    try {
        GameManager::SetTable(table.type, Json::Parse(Prefs::GetString(table.key)));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

/// One run of the sync. Destroying it silences the replies that it still waits for.
class DataSync : public Object {
public:
    void Start();
    bool Done() const { return done; }

private:
    void LocalDownload(const std::string& url);
    void OnDownload(const std::string& url, const HttpResponse& response);
    void CheckLocalizeData();
    void LoadLocalizeData(std::string_view csv);
    void OnGameDataVersion(const Reply& reply);
    void LoadBuiltIn();
    void SyncTables(const ServerDataVersion& stored);
    void EnqueueTable(const TableCache& table);
    void OnEndDataSync();

    NetworkManager& network = *NetworkManager::Instance();
    // The versions that this run brings the tables to: the server's, or the stored ones when it
    // says to keep the tables.
    ServerDataVersion serverDataVer;
    // Stays false when the run stops at a network error.
    bool done = false;
};

void DataSync::Start()
{
    const std::string& url = network.LocalizeURL();
    // A URL whose texts are already stored is not downloaded again, so new texts reach the player
    // only under a new URL.
    if (IsWebUrl(url) && url != Prefs::GetString(PrefKey::localizeURL))
        LocalDownload(url);
    else
        CheckLocalizeData();
}

void DataSync::LocalDownload(const std::string& url)
{
    std::error_code ignored;
    // The error code keeps a failed removal from throwing. Removing first means that a failed
    // download does not leave an older file behind.
    std::filesystem::remove(DownloadPath(), ignored);
    // The callback copies the URL, so the one stored later is the one that was asked for.
    Platform::Http().Send({url}, WhileAlive([this, url](const HttpResponse& response) { OnDownload(url, response); }));
}

void DataSync::OnDownload(const std::string& url, const HttpResponse& response)
{
    const std::string problem = response.Ok() ? Localization::TableProblem(response.body)
                                              : Format("HTTP status {0} {1}", response.status, response.error);
    if (!problem.empty()) {
        Log::Warning(Format("the downloaded texts cannot be used ({0}); going on with those at hand", problem));
        return CheckLocalizeData();
    }
    std::ofstream(DownloadPath(), std::ios::binary) << response.body;
    LoadLocalizeData(response.body);
    // Stored only once the texts have passed the check, so that a failed download is tried again
    // at the next start.
    Prefs::SetString(PrefKey::localizeURL, url);
    Prefs::SetString(PrefKey::LocalizeData, response.body);
}

void DataSync::CheckLocalizeData()
{
    std::string csv = Prefs::GetString(PrefKey::LocalizeData);
    if (!Localization::TableProblem(csv).empty()) csv = BuildLocalizationCsv();
    LoadLocalizeData(csv);
}

// Every way of getting the texts ends here, and the table sync starts from here, so a new way must
// call this too.
void DataSync::LoadLocalizeData(std::string_view csv)
{
    Localization::LoadCSV(csv);
    Localization::SetLanguage(Localization::PreferredLanguage());
    network.SendOnlyHeader(Packet::DATA_VERSION, WhileAlive([this](const Reply& reply) { OnGameDataVersion(reply); }));
}

void DataSync::OnGameDataVersion(const Reply& reply)
{
    // Four outcomes: a good reply brings the server's versions; keepTables with stored versions
    // goes on with those; keepTables without them loads the built-in tables; any other failure is
    // a network error.
    if (!reply.Ok() && reply.ret != keepTables) return network.NetworkError();
    const auto stored = StoredVersions();
    if (!reply.Ok() && !stored) return LoadBuiltIn();

    serverDataVer = reply.Ok() ? reply.json.As<ServerDataVersion>() : *stored;
    SyncTables(stored.value_or(ServerDataVersion{}));
}

// Nothing is stored, so the first real version reply still fetches every table.
void DataSync::LoadBuiltIn()
{
    GameManager::SetServerGD(LoadGameData());
    done = true;
}

void DataSync::SyncTables(const ServerDataVersion& stored)
{
    network.InitQueue(WhileAlive([this] { OnEndDataSync(); }), WhileAlive([this] { network.NetworkError(); }));
    for (const TableCache& table : tableCaches) {
        // At version 0 the server has no such table, so there is nothing to fetch in place of a missing cache.
        const uint32_t version = serverDataVer[table.type];
        // LoadCached also puts the table in place, and runs only when the versions match. Stored 3
        // against 4 skips the cache and fetches; 3 against 3 fetches only if the cache cannot be
        // loaded; 0 against 0 never fetches.
        const bool isCurrent = stored[table.type] == version && (LoadCached(table) || version == 0);
        if (!isCurrent) EnqueueTable(table);
    }
    if (!network.SendQueue()) OnEndDataSync();
}

void DataSync::EnqueueTable(const TableCache& table)
{
    const auto onTable = [table](const Reply& reply) {
        if (!reply.Ok()) return;
        // Reading a container without the table would empty it, and the empty table would be stored.
        if (!reply.json.Has(table.type)) throw JsonError(Format("\"{0}\" is missing", table.type));
        // The whole reply is both the container read here and the text cached below, so LoadCached
        // can later read it the same way. Caching comes second, so a reply that makes SetTable
        // throw is not kept.
        GameManager::SetTable(table.type, reply.json);
        Prefs::SetString(table.key, reply.text);
    };
    network.Enqueue(Packet::DATA_TABLE, {{"type", table.type}, {"dataVer", serverDataVer[table.type]}},
                    WhileAlive(onTable));
}

void DataSync::OnEndDataSync()
{
    // Written only at the end. A run that is cut short leaves the old versions, so tables whose
    // version has changed are fetched again next time.
    Prefs::SetString(PrefKey::LocalDataVersion, Json(serverDataVer).Dump());
    done = true;
}

struct LastSync : Singleton<LastSync> {
    std::optional<DataSync> run;
};

} // namespace

void GameManager::CheckLocalize()
{
    // A new run replaces the previous one and so silences its replies. Start is called once the
    // object is in its final place, because the callbacks capture its address.
    LastSync::Instance().run.emplace().Start();
}

// False before the first run, and again from each restart until that run is done.
bool GameManager::ServerCheckDone()
{
    const auto& run = LastSync::Instance().run;
    return run && run->Done();
}

} // namespace tw
