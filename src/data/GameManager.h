#pragma once

#include "core/tables/ServerGameData.h"
#include "data/DataSync.h"
#include "data/GameSettings.h"
#include "data/ServerNotices.h"
#include "engine/scene/Signal.h"
#include "net/Reply.h"

#include <cstdint>
#include <string>

namespace tw {

struct FishScaler;

/// How the fishing scene is played. Only PVE and RIVAL are ever entered.
enum class GameMode { PVE, RIVAL, PVP, GUILD, TUTORIAL };

/// What the server sends after each login; all 0 until then.
struct ServerConstants {
    uint16_t EnergyChargeSec = 0;
    uint16_t MaxUpgradeLV = 0;
    uint16_t FreeBaitPackDailyLimit = 0;
    uint16_t FreeGachaNormalDailyLimit = 0;
    uint16_t InterstitialTimeTerm = 0; ///< Seconds.
    uint16_t BattleVibrationTime = 0;  ///< Milliseconds.
    uint16_t RivalRetryCost = 0;
    uint16_t MinigameAdRatio = 0;
};

/// The game's data and settings, kept until shutdown. The table sync, the settings and the notices have headers of
/// their own, which this one includes.
namespace GameManager {

/// The tables with their lookups: `GameManager::ServerGD().GetFishDataByID(id)`. Empty until they have been synced.
const ServerGameData& ServerGD();
const ServerFormulaData& FormulaData();

/// Takes the tables of a container's JSON, all at once.
void SetServerGD(const Json& container);

/// Takes one table of a container's JSON. Throws JsonError, and changes nothing, when it cannot be read.
void SetTable(std::string_view type, const Json& container);

/// The stars of a weight in percent of the base weight.
uint8_t GetFishStarByWgt(float weightPercent);
int MaxFishStarCount();

/// Null for a fish without a model.
const FishScaler* GetFishScale(uint32_t fishID);

const ServerConstants& Constants();
void OnGameBaseInfoSync(const Reply& reply);

/// Raised when new constants are in place.
Signal<>& OnConstants();

GameMode gameMode();
void SetGameMode(GameMode mode);

/// The next daily reset on the server's clock; 0 before the first login.
int64_t DayInitTime();
void SetDayInitTime(int64_t millis);

/// Whether the settings offer the choice of language.
bool RegionView();
void SetRegionView(bool offered);

int32_t GameVersion();

/// As "1.4.2_57_10402(L)".
std::string GameVersionStr();
std::string CountryCode();

} // namespace GameManager

} // namespace tw
