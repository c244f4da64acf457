/*
 * Keeps one shared state object for the synced tables, the server's constants, the game mode and a
 * few flags, and lets free functions read and set it. Tables enter through SetServerGD or SetTable
 * and are read back through ServerGD. The constants enter with a successful base info reply, which
 * replaces them as a whole and then raises OnConstants. Questions about stars, scales, version and
 * country keep nothing here and are passed on.
 */
#include "data/GameManager.h"

#include "art/fish/FishCatalog.h"
#include "core/Format.h"
#include "core/rules/CatchRules.h"
#include "data/StageManager.h"
#include "foundation/GameInfo.h"
#include "foundation/MUtil.h"

namespace tw {

namespace {

struct GameState : Singleton<GameState> {
    ServerGameData serverGD;
    ServerConstants constants;
    Signal<> onConstants;
    GameMode gameMode = GameMode::PVE;
    int64_t dayInitTime = 0;
    bool regionView = false;
};

/// 0 for a key that is missing or does not convert.
template <class T = uint16_t>
T ReadConstant(const Json& reply, std::string_view key)
{
    try {
        return reply.Get<T>(key);
    } catch (const JsonError&) {
        // One bad entry costs only its own value, and the rest of the reply is still read. The
        // caller cannot tell this 0 from one that was sent.
        return 0;
    }
}

} // namespace

const ServerGameData& GameManager::ServerGD()
{
    // This refers to the singleton's own object, so whoever holds the reference sees later syncs
    // through it.
    return GameState::Instance().serverGD;
}

const ServerFormulaData& GameManager::FormulaData()
{
    return ServerGD().BattleFormulaData;
}

void GameManager::SetServerGD(const Json& container)
{
    GameState::Instance().serverGD.ReadAll(container);
}

void GameManager::SetTable(std::string_view type, const Json& container)
{
    GameState::Instance().serverGD.ReadTable(type, container);
}

uint8_t GameManager::GetFishStarByWgt(float weightPercent)
{
    return Rules::FishStars(weightPercent);
}

int GameManager::MaxFishStarCount()
{
    return Rules::MAX_STARS;
}

const FishScaler* GameManager::GetFishScale(uint32_t fishID)
{
    return FishCatalog::GetScale(fishID);
}

const ServerConstants& GameManager::Constants()
{
    return GameState::Instance().constants;
}

void GameManager::OnGameBaseInfoSync(const Reply& reply)
{
    if (!reply.Ok()) return;
    // StageManager raises its own signal inside this call, while Constants() still gives the
    // former values.
    StageManager::Instance().SetCastingEnergy(ReadConstant<uint8_t>(reply.json, "castingEnergy"));
    // The struct is assigned anew, so a key missing from this reply sets its constant to 0 instead
    // of keeping the earlier value.
    GameState::Instance().constants = {
        .EnergyChargeSec = ReadConstant(reply.json, "energyChargeTime"),
        .MaxUpgradeLV = ReadConstant(reply.json, "maxUpgradeLV"),
        .FreeBaitPackDailyLimit = ReadConstant(reply.json, "freeBaitPackDailyLimit"),
        .FreeGachaNormalDailyLimit = ReadConstant(reply.json, "freeGachaNormalDailyLimit"),
        .InterstitialTimeTerm = ReadConstant(reply.json, "interstitialTimeTerm"),
        .BattleVibrationTime = ReadConstant(reply.json, "battleVibrationTime"),
        .RivalRetryCost = ReadConstant(reply.json, "rivalRetryCost"),
        .MinigameAdRatio = ReadConstant(reply.json, "minigameAdRatio"),
    };
    // Comes last, so that a listener that calls Constants() finds all fields replaced. A failed
    // reply has returned above and raises nothing.
    OnConstants()();
}

Signal<>& GameManager::OnConstants()
{
    return GameState::Instance().onConstants;
}

GameMode GameManager::gameMode()
{
    return GameState::Instance().gameMode;
}

void GameManager::SetGameMode(GameMode mode)
{
    GameState::Instance().gameMode = mode;
}

int64_t GameManager::DayInitTime()
{
    return GameState::Instance().dayInitTime;
}

void GameManager::SetDayInitTime(int64_t millis)
{
    GameState::Instance().dayInitTime = millis;
}

bool GameManager::RegionView()
{
    return GameState::Instance().regionView;
}

void GameManager::SetRegionView(bool offered)
{
    GameState::Instance().regionView = offered;
}

int32_t GameManager::GameVersion()
{
    return GameInfo::Current().live_gameVersion;
}

std::string GameManager::GameVersionStr()
{
    const GameInfo& info = GameInfo::Current();
    return Format("{0}_{1}_{2}(L)", info.Player_Version, info.Player_BundleVersionCode, info.live_gameVersion);
}

std::string GameManager::CountryCode()
{
    return MUtil::GetCountryCode();
}

} // namespace tw
