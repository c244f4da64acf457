#pragma once

#include "core/Json.h"
#include "core/kinds/Grades.h"
#include "core/kinds/Quests.h"
#include "core/kinds/Rewards.h"
#include "core/kinds/SortID.h"

#include <cstdint>

namespace tw {

/// What the rows of all quest tables share. The meaning of the three parameters depends on the quest's type, so each
/// table reads them through views of its own. A view throws std::range_error for a value beyond its range; a negative
/// id or point value reads as 0.
struct ServerQuestData {
    uint16_t QuestMainID = 0;
    uint16_t QuestType = 0;
    int32_t QuestVal_1 = 0;
    int32_t QuestVal_2 = 0;
    int32_t QuestVal_3 = 0;
    /// The reward's kind, item id and amount.
    uint16_t SortType = 0;
    int32_t Value_1 = 0;
    int32_t Value_2 = 0;
    uint16_t ShortcutID = 0;
    uint16_t ShortcutDetail = 0;
    uint16_t HintID = 0;

    TW_JSON_FIELDS(QuestMainID, QuestType, QuestVal_1, QuestVal_2, QuestVal_3, SortType, Value_1, Value_2, ShortcutID,
                   ShortcutDetail, HintID)

    uint16_t questID() const { return QuestMainID; }
    QuestTypeID questType() const { return static_cast<QuestTypeID>(QuestType); }
    FishSortType fishType() const { return static_cast<FishSortType>(QuestVal_2); }
    uint16_t fishID() const;
    SortID rewardSortID() const { return static_cast<SortID>(SortType); }
    uint16_t rewardItemID() const;
};

/// One stage of a fishery's chain of main quests.
struct ServerQuestMainData : ServerQuestData {
    uint16_t fisheryID() const;
    uint8_t fisheryLv() const;
    uint8_t RodLv() const;
    uint8_t LineLv() const;
    uint32_t fishPoint() const;
    uint8_t fishStar() const;

    /// Whether the goal is a catch: of any fish of `fishType`, or of the one `fishID`.
    bool AsksForRarity() const;
    bool AsksForSpecies() const;

    /// Always 1 for a rod or a line.
    int32_t rewardAmount() const;
    RewardItemData Reward() const { return {rewardSortID(), rewardItemID(), rewardAmount(), false}; }
};

/// A quest that starts again every day.
struct ServerQuestDailyData : ServerQuestData {
    /// How many times the action must be done.
    uint8_t count() const;

    /// Whether a player of that level is given it: from the level in `QuestVal_2`, so that nobody is asked for fish
    /// that do not bite for them yet.
    bool GivenAtLevel(int level) const { return level >= QuestVal_2; }

    /// Whether it counts the catches of one rarity, and which that is.
    bool AsksForRarity() const;
    FishSortType Rarity() const;

    int32_t rewardAmount() const { return Value_2; }
    RewardItemData Reward() const { return {rewardSortID(), rewardItemID(), rewardAmount(), false}; }
    uint16_t shortcutID() const { return ShortcutID; }
    uint16_t shortcutDetail() const { return ShortcutDetail; }
};

/// A daily or season quest of a fishery's season pass. `Value_2` is the pearls that it pays.
struct ServerPassQuestData : ServerQuestData {
    uint16_t fisheryID = 0;
    /// How many times it can be completed.
    uint8_t loopCnt = 0;
    /// The group of season quests that lists it.
    int32_t tabID = 0;

    TW_JSON_DERIVED_FIELDS(ServerQuestData, fisheryID, loopCnt, tabID)

    static constexpr int DAILY_PERIOD = 1;
    static constexpr int SEASON_PERIOD = 2;

    /// The battle item that an item quest counts.
    SortID sortID() const { return static_cast<SortID>(QuestVal_1); }
    int32_t count() const { return QuestVal_3; }

    /// The progress that completes it once: `count`, except where that is a rank to reach.
    int32_t targetCnt() const;
    int QuestPeriod() const;
};

} // namespace tw
