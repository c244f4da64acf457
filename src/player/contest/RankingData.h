#pragma once

#include "core/Json.h"

#include <cstdint>
#include <string>

// The rows of the championship, world, fishery and fish rankings.
namespace tw {

/// One ranked player.
struct ContestRankingData {
    int32_t ranking = 0; ///< 1 is first; 0 is no rank.
    std::string userName;
    int16_t userLv = 0;
    uint8_t pictureID = 0;
    std::string countryCode;
    int32_t score = 0;

    TW_JSON_FIELDS(ranking, userName, userLv, pictureID, countryCode, score)

    uint8_t profileID() const { return pictureID; }
};

struct WorldRankingData : ContestRankingData {
    int32_t catchCnt = 0;
    int32_t winCnt = 0;

    TW_JSON_DERIVED_FIELDS(ContestRankingData, catchCnt, winCnt)
};

/// A player's best catch of one fish.
struct FishRankingData : ContestRankingData {
    uint16_t fishID = 0;
    int32_t bestPoint = 0;

    TW_JSON_DERIVED_FIELDS(ContestRankingData, fishID, bestPoint)
};

/// The record holder of one fish, and where the player stands with that fish.
struct FisheryRankingData : FishRankingData {
    int32_t myRanking = 0;
    int32_t myBestPoint = 0;

    TW_JSON_DERIVED_FIELDS(FishRankingData, myRanking, myBestPoint)
};

} // namespace tw
