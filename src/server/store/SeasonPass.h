#pragma once

#include "server/account/Account.h"

#include <vector>

namespace tw::server {

/// The count that the game has reported for a pass quest.
struct PassQuestProgress {
    uint16_t id = 0;
    int32_t count = 0;
    uint8_t claims = 0;
    /// When the game made the last claim. Reports from before it belong to the repeat that was paid.
    int64_t claimTime = 0;

    TW_JSON_FIELDS(id, count, claims, claimTime)
};

/// A player's pass for one season. It belongs to the newest fishery that was open when they entered the season.
struct SeasonPass {
    static constexpr std::string_view SECTION = "pass";

    int64_t season = 0;
    uint16_t fisheryID = 0;
    /// The day of the game's last sync, to which `daily` belongs; 0 while the game has not seen this season.
    int64_t syncDay = 0;
    bool premium = false;
    int32_t level = 1;
    /// Within the level.
    int32_t pearls = 0;
    std::vector<PassQuestProgress> daily;
    std::vector<PassQuestProgress> seasonal;
    std::vector<int32_t> paidFree;
    std::vector<int32_t> paidPremium;

    TW_JSON_FIELDS(season, fisheryID, syncDay, premium, level, pearls, daily, seasonal, paidFree, paidPremium)

    /// The track's last row is the bonus box, and no level.
    bool IsAtTop(const ServerGameData& tables) const;
    void AddPearls(const ServerGameData& tables, int32_t amount);
};

/// The pass of the running season; it starts afresh when the season has changed.
SeasonPass& CurrentPass(Account& account);

} // namespace tw::server
