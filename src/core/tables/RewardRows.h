#pragma once

#include "core/Json.h"
#include "core/kinds/Rewards.h"
#include "core/kinds/SortID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

/// The reward in three table columns. A negative item id reads as 0, and a larger one keeps its low 16 bits.
RewardItemData RewardOfColumns(uint16_t sortId, int32_t itemId, int32_t amount);

/// The player level at which a fishery opens. The table is in ascending order.
struct ServerLevelUpFisheryOpen {
    uint16_t FisheryOpen = 0;
    uint16_t UserLevel = 0;

    TW_JSON_FIELDS(FisheryOpen, UserLevel)

    uint16_t fisheryID() const { return FisheryOpen; }
    uint16_t openLevel() const { return UserLevel; }
};

/// The price of enlarging a tank to a size.
struct ServerFishtankSizeData {
    uint16_t fishtankSize = 0;
    uint16_t SortType = 0;
    uint32_t Value = 0;

    TW_JSON_FIELDS(fishtankSize, SortType, Value)

    uint16_t Size() const { return fishtankSize; }
    SortID CostSID() const { return static_cast<SortID>(SortType); }
    uint32_t CostValue() const { return Value; }
};

/// The reward for reaching a fishery level.
struct ServerFisheryLevelRewardData {
    uint16_t FisheryID = 0;
    uint8_t FisheryLv = 0;
    uint16_t RewardID = 0;
    int32_t RewardVal = 0;

    TW_JSON_FIELDS(FisheryID, FisheryLv, RewardID, RewardVal)

    RewardItemData Reward() const { return RewardOfColumns(RewardID, 0, RewardVal); }
};

/// The reward for a species' best catch reaching a number of stars.
struct ServerFishStarRewardData {
    uint16_t FishID = 0;
    uint8_t StarCnt = 0;
    uint16_t RewardID = 0;
    int32_t RewardVal = 0;

    TW_JSON_FIELDS(FishID, StarCnt, RewardID, RewardVal)

    RewardItemData Reward() const { return RewardOfColumns(RewardID, 0, RewardVal); }
};

/// What a kind of card pack holds. In a bait pack a card is one piece, and its grade is the fish's rarity.
struct ServerCardPackData {
    uint16_t SortID = 0;
    int16_t Total = 0;
    int16_t S_Qty = 0;
    int16_t A_Qty = 0;
    int16_t B_Qty = 0;
    int16_t C_Qty = 0;
    /// The gold or jewels that come with the cards.
    uint16_t B_Id = 0;
    int32_t B_Amount = 0;
    /// The chance in percent of a bonus bait, its grade and its pieces.
    int32_t bonusCardRate = 0;
    int32_t bonusCardType = 0;
    int32_t bonusCardAmount = 0;
    std::optional<std::vector<int16_t>> gradeCount;

    TW_JSON_FIELDS(SortID, Total, S_Qty, A_Qty, B_Qty, C_Qty, B_Id, B_Amount, bonusCardRate, bonusCardType,
                   bonusCardAmount, gradeCount)

    tw::SortID BonusSortID() const { return static_cast<tw::SortID>(B_Id); }
    int32_t BonusAmount() const { return B_Amount; }
    int32_t BonusCardRate() const { return bonusCardRate; }
    int32_t BonusCardType() const { return bonusCardType; }
    int32_t BonusCardAmount() const { return bonusCardAmount; }

    /// The cards of each grade, best first.
    std::vector<int16_t> GradeCount() const { return gradeCount.value_or(std::vector{S_Qty, A_Qty, B_Qty, C_Qty}); }
};

/// The rewards of a range of championship ranks, both ends included.
struct ServerChampRewardData {
    int16_t StartRank = 0;
    int16_t EndRank = 0;
    /// The tier that the ranking shows, counted from 1.
    uint16_t rewardID = 0;
    uint16_t A_SortID = 0;
    int32_t A_Value_1 = 0;
    int32_t A_Value_2 = 0;
    uint16_t B_SortID = 0;
    int32_t B_Value_1 = 0;
    int32_t B_Value_2 = 0;
    uint16_t C_SortID = 0;
    int32_t C_Value_1 = 0;
    int32_t C_Value_2 = 0;

    TW_JSON_FIELDS(StartRank, EndRank, rewardID, A_SortID, A_Value_1, A_Value_2, B_SortID, B_Value_1, B_Value_2,
                   C_SortID, C_Value_1, C_Value_2)

    static constexpr int SLOTS = 3;

    /// Empty for an index that is no slot.
    RewardItemData Slot(int index) const;
    SortID GetSortID(int index) const { return Slot(index).sortID; }
    uint16_t GetItemID(int index) const { return Slot(index).itemID; }
    int32_t GetAmount(int index) const { return Slot(index).amount; }
};

/// One mission step for the fish of a rarity: a catch of at least `mPoint` points.
struct ServerFishMissionData {
    uint16_t FishMissionID = 0;
    uint8_t fishType = 0;
    uint8_t mStep = 0;
    int16_t mPoint = 0;
    uint16_t SortType = 0;
    int32_t Value_1 = 0;
    int32_t Value_2 = 0;

    TW_JSON_FIELDS(FishMissionID, fishType, mStep, mPoint, SortType, Value_1, Value_2)

    RewardItemData Reward() const { return RewardOfColumns(SortType, Value_1, Value_2); }
    SortID RewardSortID() const { return Reward().sortID; }
    uint16_t RewardItemID() const { return Reward().itemID; }
    int32_t RewardAmount() const { return Value_2; }
};

/// The rewards of one attendance day, counted from 1.
struct ServerAttendanceReward {
    uint16_t attRewardID = 0;
    uint16_t A_SortID = 0;
    int32_t A_Value_1 = 0;
    int32_t A_Value_2 = 0;
    uint16_t B_SortID = 0;
    int32_t B_Value_1 = 0;
    int32_t B_Value_2 = 0;

    TW_JSON_FIELDS(attRewardID, A_SortID, A_Value_1, A_Value_2, B_SortID, B_Value_1, B_Value_2)

    static constexpr int SLOTS = 2;

    /// The day that shows its first slot alone, and large.
    static constexpr int BIG_REWARD_DAY = 5;

    uint16_t Step() const { return attRewardID; }

    /// Empty for an index that is no slot.
    RewardItemData Slot(int index) const;
    SortID GetSortID(int index) const { return Slot(index).sortID; }
    uint16_t GetItemID(int index) const { return Slot(index).itemID; }
    int32_t GetAmount(int index) const { return Slot(index).amount; }
    uint16_t GetFisheryID(int index) const { return GetItemID(index); }
};

/// One step of the fishing festa.
struct ServerFishingFestaReward {
    uint8_t festaStep = 0;
    int16_t festaTargetCnt = 0;
    uint16_t sortID = 0;
    int32_t Value_1 = 0;
    int32_t Value_2 = 0;

    TW_JSON_FIELDS(festaStep, festaTargetCnt, sortID, Value_1, Value_2)

    uint8_t Step() const { return festaStep; }
    int16_t TargetCount() const { return festaTargetCnt; }
    RewardItemData Reward() const { return RewardOfColumns(sortID, Value_1, Value_2); }
    SortID RewardSortID() const { return Reward().sortID; }
    uint16_t RewardItemID() const { return Reward().itemID; }
    int32_t RewardAmount() const { return Value_2; }
};

/// One thing that a random box can hold.
struct ServerRandomBoxRateData {
    uint16_t sortID = 0;
    /// A currency's kind, or ten times a kind of gear plus its grade.
    uint16_t typeNum = 0;
    int32_t amount = 0;
    float percent = 0;
    std::string nameKey;
    std::string gradeKey;

    TW_JSON_FIELDS(sortID, typeNum, amount, percent, nameKey, gradeKey)

    SortID ContentSortID() const { return static_cast<SortID>(typeNum < 10 ? typeNum : typeNum / 10); }
    uint8_t ContentGrade() const { return typeNum < 10 ? 0 : typeNum % 10; }
};

/// The free and the premium reward of one level of a fishery's season pass.
struct ServerPassLVRewardData {
    uint16_t fisheryID = 0;
    uint8_t passLV = 0;
    uint16_t normal_SortID = 0;
    int16_t normal_Value_1 = 0;
    int32_t normal_Value_2 = 0;
    uint16_t premium_SortID = 0;
    int16_t premium_Value_1 = 0;
    int32_t premium_Value_2 = 0;

    TW_JSON_FIELDS(fisheryID, passLV, normal_SortID, normal_Value_1, normal_Value_2, premium_SortID, premium_Value_1,
                   premium_Value_2)

    RewardItemData NormalReward() const { return RewardOfColumns(normal_SortID, normal_Value_1, normal_Value_2); }
    SortID normalSortID() const { return NormalReward().sortID; }
    uint16_t normalItemID() const { return NormalReward().itemID; }
    int32_t normalAmount() const { return normal_Value_2; }

    RewardItemData PremiumReward() const { return RewardOfColumns(premium_SortID, premium_Value_1, premium_Value_2); }
    SortID premiumSortID() const { return PremiumReward().sortID; }
    uint16_t premiumItemID() const { return PremiumReward().itemID; }
    int32_t premiumAmount() const { return premium_Value_2; }
};

} // namespace tw
