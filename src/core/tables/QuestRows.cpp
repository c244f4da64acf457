/*
 * Turns the raw 32-bit parameters of quest rows into ids, levels, counts and categories. The same
 * column serves several views, so a caller has to look at the quest's type before choosing one.
 * Ids pass through NarrowId and small numbers through Narrow, while the category checks compare
 * the type with the ends of a range of QuestTypeID.
 */
#include "core/tables/QuestRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tw {
namespace {

// For uint8_t, 255 passes, while 256 and -1 throw instead of wrapping to another valid-looking
// number.
template <class T>
T Narrow(int32_t value)
{
    if (!std::in_range<T>(value)) throw std::range_error(fmt::format("the quest value {} is out of range", value));
    return static_cast<T>(value);
}

// Only the lower end is forgiving: -1 becomes 0, but 70000 still throws.
uint16_t NarrowId(int32_t value)
{
    return Narrow<uint16_t>(std::max(value, 0));
}

} // namespace

uint16_t ServerQuestData::fishID() const
{
    return NarrowId(QuestVal_2);
}

uint16_t ServerQuestData::rewardItemID() const
{
    return NarrowId(Value_1);
}

uint16_t ServerQuestMainData::fisheryID() const
{
    return NarrowId(QuestVal_1);
}

uint8_t ServerQuestMainData::fisheryLv() const
{
    return Narrow<uint8_t>(QuestVal_2);
}

uint8_t ServerQuestMainData::RodLv() const
{
    return Narrow<uint8_t>(QuestVal_2);
}

uint8_t ServerQuestMainData::LineLv() const
{
    return Narrow<uint8_t>(QuestVal_2);
}

uint32_t ServerQuestMainData::fishPoint() const
{
    // Needs no range check, because every int32_t from 0 up fits into uint32_t.
    return static_cast<uint32_t>(std::max(QuestVal_3, 0));
}

uint8_t ServerQuestMainData::fishStar() const
{
    return Narrow<uint8_t>(QuestVal_3);
}

// Both ends count, so a type numbered between them belongs to the group too.
bool ServerQuestMainData::AsksForRarity() const
{
    return QuestTypeID::MAIN_CATCHFISH_TYPE <= questType() && questType() <= QuestTypeID::MAIN_CATCHFISH_TYPE_STAR;
}

bool ServerQuestMainData::AsksForSpecies() const
{
    return QuestTypeID::MAIN_CATCHFISH_ID <= questType() && questType() <= QuestTypeID::MAIN_CATCHFISH_ID_STAR;
}

int32_t ServerQuestMainData::rewardAmount() const
{
    return rewardSortID() == SortID::ROD || rewardSortID() == SortID::LINE ? 1 : Value_2;
}

bool ServerQuestDailyData::AsksForRarity() const
{
    return QuestTypeID::DAILY_CATCHFISH_COMMON <= questType() && questType() <= QuestTypeID::DAILY_CATCHFISH_LEGEND;
}

FishSortType ServerQuestDailyData::Rarity() const
{
    // Meaningful only if AsksForRarity() holds. The distance from the common type is the rarity's
    // number, so both enums must keep the same order.
    return static_cast<FishSortType>(QuestType - static_cast<int>(QuestTypeID::DAILY_CATCHFISH_COMMON));
}

uint8_t ServerQuestDailyData::count() const
{
    return Narrow<uint8_t>(QuestVal_1);
}

int32_t ServerPassQuestData::targetCnt() const
{
    return questType() == QuestTypeID::PASSSEASON_RANK_CHAMP ? 1 : QuestVal_3;
}

int ServerPassQuestData::QuestPeriod() const
{
    // Whatever lies outside this range counts as a season quest.
    const bool daily =
        questType() >= QuestTypeID::PASSDAILY_CATCHFISH && questType() <= QuestTypeID::PASSDAILY_JOIN_RIVAL;
    return daily ? DAILY_PERIOD : SEASON_PERIOD;
}

} // namespace tw
