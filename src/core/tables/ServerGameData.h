#pragma once

#include "core/Json.h"
#include "core/tables/FishRows.h"
#include "core/tables/GearRows.h"
#include "core/tables/QuestRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/ServerFormulaData.h"
#include "core/tables/Table.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tw {

/// The 25 data tables and the questions that the game and the server ask of them. A table's name is its member's.
/// Lookups scan in table order. The rows that they return stay valid across reloads, for as long as this object lives.
struct ServerGameData {
    Table<ServerFishData> FishData;
    Table<ServerRodData> RodData;
    Table<ServerLineData> LineData;
    Table<ServerBaitData> BaitData;
    Table<ServerBaitLevelData> BaitLevelData;
    Table<ServerFisheryBaitLevelData> FisheryBaitLevelData;
    Table<ServerFishTypePoint> FishTypePoint;
    ServerFormulaData BattleFormulaData;
    Table<ServerLevelUpFisheryOpen> LevelUpFisheryOpen;
    Table<ServerQuestMainData> QuestMainData;
    Table<ServerQuestDailyData> QuestDailyData;
    Table<ServerOptionData> OptionData;
    Table<ServerFishtankSizeData> FishTankSizeData;
    Table<ServerFisheryLevelRewardData> FisheryLevelRewardData;
    Table<ServerFishStarRewardData> FishStarRewardData;
    Table<ServerCardPackData> CardPackData;
    Table<ServerChampRewardData> ChampGroupRewardData;
    Table<ServerChampRewardData> EventChampGroupRewardData;
    Table<ServerFishMissionData> FishMissionData;
    Table<ServerAttendanceReward> AttendanceReward;
    Table<ServerFishingFestaReward> FishingFestaReward;
    Table<ServerRandomBoxRateData> RandomBoxRateData;
    Table<ServerPassLVRewardData> PassLVRewardData;
    Table<ServerPassQuestData> PassQuestDailyData;
    Table<ServerPassQuestData> PassQuestSeasonData;

    TW_JSON_FIELDS(FishData, RodData, LineData, BaitData, BaitLevelData, FisheryBaitLevelData, FishTypePoint,
                   BattleFormulaData, LevelUpFisheryOpen, QuestMainData, QuestDailyData, OptionData, FishTankSizeData,
                   FisheryLevelRewardData, FishStarRewardData, CardPackData, ChampGroupRewardData,
                   EventChampGroupRewardData, FishMissionData, AttendanceReward, FishingFestaReward, RandomBoxRateData,
                   PassLVRewardData, PassQuestDailyData, PassQuestSeasonData)

    /// The names of the tables, in the order above.
    static std::span<const std::string_view> TableNames();

    /// Replaces one table by the value under its name in `container`, or empties it when the key is absent. Throws
    /// JsonError, and changes nothing, for an unknown name or a value that cannot be read.
    void ReadTable(std::string_view name, const Json& container);

    /// Replaces every table.
    void ReadAll(const Json& container);

    /// One table as it travels; null for an unknown name. `Json(gameData)` gives all of them.
    Json TableJson(std::string_view name) const;

    /// The first matching row, or null.
    const ServerFishData* GetFishDataByID(uint16_t fishId) const;
    const ServerRodData* GetRodDataByID(uint16_t rodId) const;
    const ServerLineData* GetLineDataByID(uint16_t lineId) const;
    const ServerBaitData* GetBaitDataByID(uint16_t baitId) const;
    const ServerBaitLevelData* GetBaitLevelData(uint16_t fishId, int32_t baitLevel) const;
    const ServerFisheryBaitLevelData* GetFisheryBaitLevelData(uint8_t baitLevel) const;
    const ServerFisheryBaitLevelData* GetFisheryBaitLevelDataByTotalStar(int32_t totalStar) const;
    const ServerQuestMainData* GetMainQuestData(uint16_t questId) const;
    const ServerQuestDailyData* GetQuestDailyData(uint16_t questId) const;
    const ServerCardPackData* GetCardpackData(SortID pack) const;
    const ServerOptionData* GetOptionData(uint16_t optionId) const;
    const ServerChampRewardData* GetChampRewardData(int32_t ranking) const;
    const ServerFishMissionData* GetFishMissionData(uint16_t fishId, uint8_t missionStep) const;

    /// Every matching row.
    std::vector<const ServerFishData*> GetFishesOnFishery(uint16_t fisheryId) const;
    std::vector<const ServerFishData*> GetFishesOnFishery(uint16_t fisheryId, FishSortType fishType) const;
    std::vector<const ServerQuestMainData*> GetMainQuestDataOnFishery(uint16_t fisheryId) const;
    std::vector<const ServerFisheryLevelRewardData*> GetFisheryLevelRewardData(uint16_t fisheryId) const;
    std::vector<const ServerFishStarRewardData*> GetFishStarRewardData(uint16_t fishId) const;
    std::vector<const ServerRandomBoxRateData*> GetRandomBoxRateData(SortID box) const;
    std::vector<const ServerPassLVRewardData*> GetPassLevelRewardData(uint16_t fisheryId) const;
    std::vector<const ServerPassQuestData*> GetPassQuestDailyData(uint16_t fisheryId) const;
    std::vector<const ServerPassQuestData*> GetPassQuestSeasonData(uint16_t fisheryId) const;

    bool ExistChampRewardData(int32_t ranking) const { return GetChampRewardData(ranking) != nullptr; }

    /// These give 0 for what the tables lack.
    int32_t GetFishTypePoint(uint8_t fishType) const;
    uint16_t GetFisheryOpenLevel(uint16_t fisheryId) const;
    uint8_t GetBaitMaxLevel(uint16_t fishId) const;
    uint32_t GetRodStrengthByLevel(uint16_t rodId, uint8_t level) const;
    uint32_t GetLineStrengthByLevel(uint16_t lineId, uint8_t level) const;
    uint32_t GetLineDistanceByLevel(uint16_t lineId, uint8_t level) const
    {
        return GetLineStrengthByLevel(lineId, level);
    }

    /// The newest fishery that is open at the level; 0 below the first.
    uint16_t GetOpenFisheryID(int16_t userLevel) const;

    /// The rarity of a bait's fish, and the same as a grade. A fishery's own bait is COMMON, grade C.
    FishSortType GetBaitFishType(const ServerBaitData& bait) const;
    GearGradeType GetBaitGearType(const ServerBaitData& bait) const;
};

} // namespace tw
