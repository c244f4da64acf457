#pragma once

#include "core/Json.h"

#include <cstdint>
#include <string>

namespace tw {

/// Who another player is, in the rival mode.
struct UserProfileData {
    std::string userName;
    int32_t pictureID = 0;
    std::string countryCode;

    TW_JSON_FIELDS(userName, pictureID, countryCode)
};

/// The rival battle in progress: the opponent, the three target fish, and the player's points so far.
struct RivalBattleData : UserProfileData {
    std::string userID;
    uint64_t battleIDX = 0;
    int64_t battleEndTime = 0; ///< In ms on the server clock.
    uint16_t bFishery = 0;
    uint16_t fish1Target = 0;
    uint16_t fish2Target = 0;
    uint16_t fish3Target = 0;
    int32_t fishScore1 = 0;
    int32_t fishScore2 = 0;
    int32_t fishScore3 = 0;
    int32_t score = 0;

    TW_JSON_DERIVED_FIELDS(UserProfileData, userID, battleIDX, battleEndTime, bFishery, fish1Target, fish2Target,
                           fish3Target, fishScore1, fishScore2, fishScore3, score)
};

} // namespace tw
