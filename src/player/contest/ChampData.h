#pragma once

#include "player/contest/RankingData.h"
#include "player/store/ProductItem.h"
#include "player/user/UserGameInfo.h"

#include <array>
#include <vector>

// The replies about the championship. Times are in ms on the server clock.
namespace tw {

/// One item of a championship reward.
struct ContestRewardData {
    tw::SortID SortID = tw::SortID::NONE;
    int32_t Value_1 = 0;
    int32_t Value_2 = 0;

    TW_JSON_FIELDS(SortID, Value_1, Value_2)

    uint16_t ItemID() const { return static_cast<uint16_t>(std::max(Value_1, 0)); }
    int32_t Amount() const { return Value_2; }
};

/// What the running championship and a finished one both tell.
struct ChampRankingData {
    std::vector<ContestRankingData> rankingData;
    int32_t myRank = 0; ///< 0 or below: not ranked.
    int32_t myScore = 0;
    int32_t getReward = 0; ///< 1 when this result reply grants its reward.
    uint64_t champIndex = 0;

    TW_JSON_FIELDS(rankingData, myRank, myScore, getReward, champIndex)
};

/// The championship under way.
struct ChampForSerialize : ChampRankingData {
    static constexpr size_t TARGET_COUNT = 6;

    int64_t startTime = 0;
    int64_t endTime = 0;
    uint16_t fishID1 = 0, fishID2 = 0, fishID3 = 0, fishID4 = 0, fishID5 = 0, fishID6 = 0;
    int32_t fishScore1 = 0, fishScore2 = 0, fishScore3 = 0, fishScore4 = 0, fishScore5 = 0, fishScore6 = 0;
    ProductData baitStoreData;
    int32_t champStartReward = 0; ///< The jewels granted for entering; 0 or below: none.
    int64_t userJewel = 0;        ///< The balance after that grant.

    TW_JSON_DERIVED_FIELDS(ChampRankingData, startTime, endTime, fishID1, fishID2, fishID3, fishID4, fishID5, fishID6,
                           fishScore1, fishScore2, fishScore3, fishScore4, fishScore5, fishScore6, baitStoreData,
                           champStartReward, userJewel)

    /// The target fish, 0 for an empty place, and the player's points on each.
    std::array<uint16_t, TARGET_COUNT> FishIDs() const
    {
        return {fishID1, fishID2, fishID3, fishID4, fishID5, fishID6};
    }
    std::array<int32_t, TARGET_COUNT> FishScores() const
    {
        return {fishScore1, fishScore2, fishScore3, fishScore4, fishScore5, fishScore6};
    }

    /// The bait offer, as a new product at every call.
    std::shared_ptr<ProductItem> GetProductItem() const { return baitStoreData.Converted(); }
};

/// The items granted, and the player's totals after that.
struct ChampRewardForSerialize : UserGameInfo {
    std::vector<ContestRewardData> rewardItem;

    TW_JSON_DERIVED_FIELDS(UserGameInfo, rewardItem)
};

/// The last finished championship.
struct ChampResultForSerialize : ChampRankingData {
    ChampRewardForSerialize rewardData;

    TW_JSON_DERIVED_FIELDS(ChampRankingData, rewardData)
};

/// The player's championship and rival calendar and record.
struct MyChampForSerialize {
    int64_t rivalCalculate_start = 0; ///< The rival settlement, both ends included.
    int64_t rivalCalculate_end = 0;
    int64_t calculate = 0;         ///< Until then the championship is being settled.
    uint64_t endChampIndex = 0;    ///< A finished championship whose result is unseen, or 0.
    uint64_t rewardChampIndex = 0; ///< A finished championship whose reward waits, or 0.
    uint64_t champIndex = 0;       ///< The running championship if the player has entered it, or 0.
    int32_t myRank = 0;
    int32_t myScore = 0;
    int32_t wCount = 0; ///< Championships won.
    int32_t jCount = 0; ///< Championships entered.
    int32_t bestScore = 0;
    int32_t levelupReward = 0;
    int32_t champStartReward = 0; ///< The jewels that wait for entering; 0 or below: none.

    TW_JSON_FIELDS(rivalCalculate_start, rivalCalculate_end, calculate, endChampIndex, rewardChampIndex, champIndex,
                   myRank, myScore, wCount, jCount, bestScore, levelupReward, champStartReward)
};

} // namespace tw
