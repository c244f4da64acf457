/*
 * Loads the game's tables from JSON by name, writes them back, and answers lookups on their rows.
 * ReadAll calls ReadTable for each name, which walks JsonFields to the matching entry and hands it
 * to the ReadEntry overload for its type. TableNames comes from the same walk, so names, reading
 * and writing cannot drift apart. Single-row lookups return a pointer that is null if nothing
 * matches, and callers must check it; the lookups of plain numbers turn a missing row into 0.
 */
#include "core/tables/ServerGameData.h"

#include "core/rules/GearRules.h"

#include <fmt/format.h>

namespace tw {
namespace {

template <class Row>
Row ReadRow(const Json& json)
{
    Row row = json.As<Row>();
    // Only line rows need this second pass. With "Strength" 5 followed by "Distance" 7, the row
    // ends up with 7.
    if constexpr (std::same_as<Row, ServerLineData>) {
        // Two keys for one value: the later one holds.
        for (const auto& [key, value] : json.Members())
            if (key == "Distance" || key == "Strength") value.ReadInto(row.Strength);
    }
    return row;
}

// All rows are parsed before the table is touched, so a bad row throws and leaves the old content
// in place. Null is let through like a list. The sizes are compared first, which spares the
// conversion to JSON when the counts already differ.
template <class Row>
void ReadEntry(const Json& json, Table<Row>& table)
{
    if (!json.IsNull() && !json.IsArray()) throw JsonError("expected a list of rows");
    std::vector<Row> rows;
    rows.reserve(json.Items().size());
    for (const Json& item : json.Items()) rows.push_back(ReadRow<Row>(item));

    // Every return to the title reads all tables again, and replaced rows are never freed.
    if (table.size() != rows.size() || Json(rows) != Json(table)) table.Replace(std::move(rows));
}

// The formula is one object, not a list, and is overwritten in place. If parsing throws, the
// assignment does not happen and the old values remain.
void ReadEntry(const Json& json, ServerFormulaData& formula)
{
    formula = json.As<ServerFormulaData>();
}

// Accepts the null of a failed lookup, so an unknown rod or line has strength 0.
uint32_t StrengthAt(const ServerGearData* gear, uint8_t level)
{
    return gear ? Rules::GearStrength(gear->Strength, gear->Step, level) : 0;
}

} // namespace

std::span<const std::string_view> ServerGameData::TableNames()
{
    // Built once, on the first call; the returned span stays valid because the vector is static.
    static const auto names = [] {
        std::vector<std::string_view> found;
        const ServerGameData empty;
        // Only views are stored, so JsonFields must pass names that outlive this call, as string
        // literals do.
        JsonFields(empty, [&](std::string_view name, const auto&) { found.push_back(name); });
        return found;
    }();
    return names;
}

void ServerGameData::ReadTable(std::string_view name, const Json& container)
{
    try {
        // Without this check an unknown name would match no entry below and the call would
        // silently do nothing.
        if (std::ranges::count(TableNames(), name) == 0) throw JsonError("no such table");
        if (!container.IsObject()) throw JsonError("expected an object of tables");
        // The lambda is instantiated for each entry's type, which is how the right ReadEntry is
        // chosen; only the entry with the wanted name is read.
        JsonFields(*this, [&](std::string_view key, auto& entry) {
            if (key == name) ReadEntry(container[name], entry);
        });
    } catch (const JsonError& error) {
        // Puts the table's name in front, since the inner message does not tell which table
        // failed. Exceptions of other types pass through unchanged.
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

// Not all or nothing: if one table throws, those before it are already updated and those after it
// keep their old content.
void ServerGameData::ReadAll(const Json& container)
{
    for (const std::string_view name : TableNames()) ReadTable(name, container);
}

// An unknown name does not throw here, unlike in ReadTable; it returns a default-constructed Json.
Json ServerGameData::TableJson(std::string_view name) const
{
    Json json;
    JsonFields(*this, [&](std::string_view key, const auto& entry) {
        if (key == name) json = entry;
    });
    return json;
}

const ServerFishData* ServerGameData::GetFishDataByID(uint16_t fishId) const
{
    return FishData.Find([&](const auto& row) { return row.FishID == fishId; });
}

const ServerRodData* ServerGameData::GetRodDataByID(uint16_t rodId) const
{
    return RodData.Find([&](const auto& row) { return row.RodID == rodId; });
}

const ServerLineData* ServerGameData::GetLineDataByID(uint16_t lineId) const
{
    return LineData.Find([&](const auto& row) { return row.LineID == lineId; });
}

const ServerBaitData* ServerGameData::GetBaitDataByID(uint16_t baitId) const
{
    return BaitData.Find([&](const auto& row) { return row.BaitID == baitId; });
}

// Levels are stored per rarity, not per fish, so the fish is looked up first for its FishType. If
// the fish is unknown, the condition fails for every row.
const ServerBaitLevelData* ServerGameData::GetBaitLevelData(uint16_t fishId, int32_t baitLevel) const
{
    const ServerFishData* fish = GetFishDataByID(fishId);
    return BaitLevelData.Find(
        [&](const auto& row) { return fish && row.FishType == fish->FishType && row.BaitLv == baitLevel; });
}

const ServerFisheryBaitLevelData* ServerGameData::GetFisheryBaitLevelData(uint8_t baitLevel) const
{
    return FisheryBaitLevelData.Find([&](const auto& row) { return row.FisheryLv == baitLevel; });
}

// Relies on rows in ascending order of FisheryStarCnt and on the first match being taken. With
// limits 10, 30 and 60, a total of 10 gives the first row, 11 the second, and 61 none, so a total
// above the last limit needs handling by the caller.
const ServerFisheryBaitLevelData* ServerGameData::GetFisheryBaitLevelDataByTotalStar(int32_t totalStar) const
{
    return FisheryBaitLevelData.Find([&](const auto& row) { return row.FisheryStarCnt >= totalStar; });
}

const ServerQuestMainData* ServerGameData::GetMainQuestData(uint16_t questId) const
{
    return QuestMainData.Find([&](const auto& row) { return row.questID() == questId; });
}

const ServerQuestDailyData* ServerGameData::GetQuestDailyData(uint16_t questId) const
{
    return QuestDailyData.Find([&](const auto& row) { return row.questID() == questId; });
}

const ServerCardPackData* ServerGameData::GetCardpackData(SortID pack) const
{
    return CardPackData.Find([&](const auto& row) { return static_cast<SortID>(row.SortID) == pack; });
}

const ServerOptionData* ServerGameData::GetOptionData(uint16_t optionId) const
{
    return OptionData.Find([&](const auto& row) { return row.OptionID == optionId; });
}

// Ranks that no range covers give null. Ranges should not overlap, or the row found depends on
// their order.
const ServerChampRewardData* ServerGameData::GetChampRewardData(int32_t ranking) const
{
    return ChampGroupRewardData.Find(
        [&](const auto& row) { return row.StartRank <= ranking && ranking <= row.EndRank; });
}

// Mission steps are shared by all fish of a rarity, so this takes the same detour through the
// fish's FishType as GetBaitLevelData.
const ServerFishMissionData* ServerGameData::GetFishMissionData(uint16_t fishId, uint8_t missionStep) const
{
    const ServerFishData* fish = GetFishDataByID(fishId);
    return FishMissionData.Find(
        [&](const auto& row) { return fish && row.fishType == fish->FishType && row.mStep == missionStep; });
}

std::vector<const ServerFishData*> ServerGameData::GetFishesOnFishery(uint16_t fisheryId) const
{
    return FishData.FindAll([&](const auto& row) { return row.FisheryID == fisheryId; });
}

std::vector<const ServerFishData*> ServerGameData::GetFishesOnFishery(uint16_t fisheryId, FishSortType fishType) const
{
    return FishData.FindAll([&](const auto& row) { return row.FisheryID == fisheryId && row.Rarity() == fishType; });
}

std::vector<const ServerQuestMainData*> ServerGameData::GetMainQuestDataOnFishery(uint16_t fisheryId) const
{
    // The fishery is held in QuestVal_1 and read through a narrowing view, so testing a row with a
    // value above 65535 throws std::range_error.
    return QuestMainData.FindAll([&](const auto& row) { return row.fisheryID() == fisheryId; });
}

std::vector<const ServerFisheryLevelRewardData*> ServerGameData::GetFisheryLevelRewardData(uint16_t fisheryId) const
{
    return FisheryLevelRewardData.FindAll([&](const auto& row) { return row.FisheryID == fisheryId; });
}

std::vector<const ServerFishStarRewardData*> ServerGameData::GetFishStarRewardData(uint16_t fishId) const
{
    return FishStarRewardData.FindAll([&](const auto& row) { return row.FishID == fishId; });
}

std::vector<const ServerRandomBoxRateData*> ServerGameData::GetRandomBoxRateData(SortID box) const
{
    return RandomBoxRateData.FindAll([&](const auto& row) { return static_cast<SortID>(row.sortID) == box; });
}

std::vector<const ServerPassLVRewardData*> ServerGameData::GetPassLevelRewardData(uint16_t fisheryId) const
{
    return PassLVRewardData.FindAll([&](const auto& row) { return row.fisheryID == fisheryId; });
}

std::vector<const ServerPassQuestData*> ServerGameData::GetPassQuestDailyData(uint16_t fisheryId) const
{
    return PassQuestDailyData.FindAll([&](const auto& row) { return row.fisheryID == fisheryId; });
}

std::vector<const ServerPassQuestData*> ServerGameData::GetPassQuestSeasonData(uint16_t fisheryId) const
{
    return PassQuestSeasonData.FindAll([&](const auto& row) { return row.fisheryID == fisheryId; });
}

int32_t ServerGameData::GetFishTypePoint(uint8_t fishType) const
{
    const auto* found = FishTypePoint.Find([&](const auto& row) { return row.FishType == fishType; });
    return found ? found->FishTypePoint : 0;
}

uint16_t ServerGameData::GetFisheryOpenLevel(uint16_t fisheryId) const
{
    const auto* found = LevelUpFisheryOpen.Find([&](const auto& row) { return row.fisheryID() == fisheryId; });
    // The 0 for a fishery without a row looks the same as an opening level of 0.
    return found ? found->openLevel() : 0;
}

// Scans every row for the maximum, so the order of the levels does not matter. The result is 0 for
// an unknown fish or a rarity without levels.
uint8_t ServerGameData::GetBaitMaxLevel(uint16_t fishId) const
{
    const ServerFishData* fish = GetFishDataByID(fishId);
    uint8_t highest = 0;
    for (const ServerBaitLevelData& row : BaitLevelData)
        if (fish && row.FishType == fish->FishType) highest = std::max(highest, row.BaitLv);
    return highest;
}

uint32_t ServerGameData::GetRodStrengthByLevel(uint16_t rodId, uint8_t level) const
{
    return StrengthAt(GetRodDataByID(rodId), level);
}

uint32_t ServerGameData::GetLineStrengthByLevel(uint16_t lineId, uint8_t level) const
{
    return StrengthAt(GetLineDataByID(lineId), level);
}

// Walks the opening levels upwards and keeps the last fishery reached. With levels 1, 5 and 10, a
// player at level 7 gets the fishery of level 5; below the first level the result is 0.
uint16_t ServerGameData::GetOpenFisheryID(int16_t userLevel) const
{
    uint16_t newest = 0;
    for (const ServerLevelUpFisheryOpen& row : LevelUpFisheryOpen) {
        // Stopping here is right only because the table is ascending; a lower level after a higher
        // one would be missed.
        if (row.openLevel() > userLevel) break;
        newest = row.fisheryID();
    }
    return newest;
}

FishSortType ServerGameData::GetBaitFishType(const ServerBaitData& bait) const
{
    const ServerFishData* fish = GetFishDataByID(bait.FishID);
    // A fishery's own bait has no fish, so it counts as common.
    return fish ? fish->Rarity() : FishSortType::COMMON;
}

GearGradeType ServerGameData::GetBaitGearType(const ServerBaitData& bait) const
{
    // The rarity's number is reused as the grade, so FishSortType and GearGradeType must stay
    // numbered alike.
    return static_cast<GearGradeType>(GetBaitFishType(bait));
}

} // namespace tw
