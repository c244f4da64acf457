#pragma once

#include "core/rules/ContestRules.h"
#include "player/contest/RivalBattleData.h"

#include <vector>

namespace tw {

/// How the player stands against one member of the day's group. NONE is the player's own row.
enum class RivalStatus { NONE = -1, READY, ING, WAIT, WIN, LOSE };

/// By the rule that the server settles the battle with.
constexpr RivalStatus RivalOutcome(int32_t myScore, int32_t score)
{
    return Rules::WinsRivalBattle(myScore, score) ? RivalStatus::WIN : RivalStatus::LOSE;
}

struct RivalRankingData : UserProfileData {
    int32_t ranking = 0; ///< 0 or below: unranked.
    uint8_t userTier = 0;
    int32_t battlePoint = 0;

    TW_JSON_DERIVED_FIELDS(UserProfileData, ranking, userTier, battlePoint)
};

/// A member of the day's group, and the player's battle against them.
struct RivalMatchData : RivalRankingData {
    static constexpr int32_t NO_SCORE = -1;

    std::string userID;
    int32_t score = 0; ///< The member's record, or NO_SCORE.
    uint64_t battleIDX = 0;
    int32_t myScore = 0; ///< Or Rules::RIVAL_UNFOUGHT or Rules::RIVAL_RUNNING.
    int64_t battleEndTime = 0;
    int32_t getRP = 0; ///< At least 1 once the battle is settled.

    TW_JSON_DERIVED_FIELDS(RivalRankingData, userID, score, battleIDX, myScore, battleEndTime, getRP)
};

/// A settled battle.
struct RivalResultData : UserProfileData {
    int32_t score = 0;
    int32_t myScore = 0;
    int32_t battlePoint = 0;
    int32_t getRP = 0;
    int32_t getBP = 0; ///< Negative for a loss.

    TW_JSON_DERIVED_FIELDS(UserProfileData, score, myScore, battlePoint, getRP, getBP)
};

struct RivalMatchForSerialize {
    uint8_t myTierResetFlag = 0;
    uint8_t myTier = 0;
    int32_t myBattlePoint = 0;
    int64_t myRP = 0;
    std::string oBattleDay;                 ///< An earlier day whose results are unseen, or "0".
    std::vector<RivalMatchData> RivalGroup; ///< The player included.

    TW_JSON_FIELDS(myTierResetFlag, myTier, myBattlePoint, myRP, oBattleDay, RivalGroup)
};

/// Results that are unseen. Those of an earlier day come with the tiers.
struct RivalMatchResultForSerialize {
    uint8_t oldTier = 0;
    uint8_t myTier = 0;
    std::vector<RivalResultData> RivalGroup;

    TW_JSON_FIELDS(oldTier, myTier, RivalGroup)
};

struct RivalRankingForSerialize {
    std::vector<RivalRankingData> RivalRanking;
    int64_t tierResetTime = 0;
    int32_t myRanking = 0;
    uint8_t myTier = 0;
    int32_t myBattlePoint = 0;

    TW_JSON_FIELDS(RivalRanking, tierResetTime, myRanking, myTier, myBattlePoint)
};

} // namespace tw
