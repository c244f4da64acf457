#pragma once

#include <string_view>

/// The ids by which the games service knows the achievements.
namespace tw::Achievements {

inline constexpr std::string_view achievement_novice_angler = "achievement_novice_angler";
inline constexpr std::string_view achievement_amature_angler = "achievement_amature_angler";
inline constexpr std::string_view achievement_pro_angler = "achievement_pro_angler";
inline constexpr std::string_view achievement_beterang_angler = "achievement_beterang_angler";
inline constexpr std::string_view achievement_master_angler = "achievement_master_angler";
inline constexpr std::string_view achievement_common_tidewhirl = "achievement_common_tidewhirl";
inline constexpr std::string_view achievement_rare_tidewhirl = "achievement_rare_tidewhirl";
inline constexpr std::string_view achievement_unique_tidewhirl = "achievement_unique_tidewhirl";
inline constexpr std::string_view achievement_legendary_tidewhirl = "achievement_legendary_tidewhirl";
inline constexpr std::string_view achievement_grade_b = "achievement_grade_b";
inline constexpr std::string_view achievement_grade_a = "achievement_grade_a";
inline constexpr std::string_view achievement_grade_a_2 = "achievement_grade_a_2";
inline constexpr std::string_view achievement_discovery = "achievement_discovery";
inline constexpr std::string_view achievement_full_load = "achievement_full_load";
inline constexpr std::string_view achievement_maintenance = "achievement_maintenance";
inline constexpr std::string_view achievement_how_to_win = "achievement_how_to_win";
inline constexpr std::string_view achievement_the_way_to_champ = "achievement_the_way_to_champ";

/// Every free card pack advances it, and this many complete it.
inline constexpr std::string_view achievement_free_cardpack = "achievement_free_cardpack";
inline constexpr int FREE_CARDPACK_STEPS = 10;

/// Reports it as complete.
void Unlock(std::string_view id);

/// Reports one more of the steps that complete it.
void Advance(std::string_view id, int steps);

} // namespace tw::Achievements

/// The same for the leaderboards.
namespace tw::Leaderboards {

inline constexpr std::string_view leaderboard_catch_count = "leaderboard_catch_count";
inline constexpr std::string_view leaderboard_best_point = "leaderboard_best_point";

} // namespace tw::Leaderboards
