#pragma once

#include "core/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

/// An angler's best catch of one species.
struct FishingRankInfo {
    std::string userName;
    std::string socialIDX;
    uint8_t socialType = 0;
    uint8_t profileType = 0;
    uint8_t pictureID = 0;
    int32_t bestPoint = 0;

    TW_JSON_FIELDS(userName, socialIDX, socialType, profileType, pictureID, bestPoint)
};

/// The server's answer to the report of a fight.
struct FishingResultInfo {
    int32_t myRank = 0;
    /// Best first.
    std::vector<FishingRankInfo> bestRecord;
    /// The bits of the contests that the catch counts for.
    int32_t tFlag = 0;
    int32_t getXP = 0;

    TW_JSON_FIELDS(myRank, bestRecord, tFlag, getXP)
};

/// The answer in a rival battle, with that battle's scores and the festa's progress.
struct RivalResultInfo : FishingResultInfo {
    uint8_t updaterecords = 0;
    int64_t battleEndTime = 0;
    uint16_t bFishery = 0;
    uint16_t fish1Target = 0;
    uint16_t fish2Target = 0;
    uint16_t fish3Target = 0;
    int32_t fishScore1 = 0;
    int32_t fishScore2 = 0;
    int32_t fishScore3 = 0;
    int32_t score = 0;
    int32_t eventStep = 0;
    int32_t eventCnt = 0;
    int64_t eventStartTime = 0;
    int64_t eventEndTime = 0;

    TW_JSON_DERIVED_FIELDS(FishingResultInfo, updaterecords, battleEndTime, bFishery, fish1Target, fish2Target,
                           fish3Target, fishScore1, fishScore2, fishScore3, score, eventStep, eventCnt, eventStartTime,
                           eventEndTime)
};

} // namespace tw
