#pragma once

#include <array>
#include <cstdint>

/// What the tutorial and the server agree on. A guide id is a hundred times the guide's number plus its step.
namespace tw::Rules {

/// Ending the step `reached` saves `saved`, from which the next login resumes.
struct GuideSavePoint {
    int32_t reached;
    int32_t saved;
};

inline constexpr std::array<GuideSavePoint, 20> GUIDE_SAVE_POINTS{{
    {101, 101},   {111, 112},   {113, 201},   {205, 301},   {307, 401},   {410, 412},   {413, 501},
    {506, 601},   {607, 610},   {611, 612},   {613, 701},   {707, 801},   {808, 901},   {906, 1001},
    {1002, 1003}, {1004, 1005}, {1006, 1007}, {1013, 1101}, {1102, 1103}, {1104, 1104},
}};

// Saved ids with a meaning of their own.
inline constexpr int32_t GUIDE_NONE = 0;
inline constexpr int32_t GUIDE_START = 1;
inline constexpr int32_t GUIDE_BAIT_UPGRADE = 201;
inline constexpr int32_t GUIDE_AFTER_BAIT_UPGRADE = 301;
inline constexpr int32_t GUIDE_AFTER_PURCHASE = 601;
inline constexpr int32_t GUIDE_FINISHED = GUIDE_SAVE_POINTS.back().saved;

// A reward's "rewardIdx" is the guide id of the step that asks for it.
inline constexpr int32_t GUIDE_REWARD_BAIT = 113;
inline constexpr int32_t GUIDE_REWARD_GOLD = 611;
inline constexpr int32_t GUIDE_REWARD_WEIGHT_ITEM = 1002;
inline constexpr int32_t GUIDE_REWARD_PACK = 1102;

inline constexpr uint16_t GUIDE_FISHERY = 100;

/// A fish that a guide's step puts on the hook in place of the one that the cast drew, so the server lets it weigh what
/// no gear of the player's could bring while the tutorial plays.
struct GuideFish {
    int32_t guideID;
    uint16_t fishID;
    float ratio;
    uint8_t stars;
};

inline constexpr std::array<GuideFish, 5> GUIDE_FISH{{
    {102, 19, 2.23f, 10},
    {303, 14, 1.28f, 4},
    {703, 19, 1.13f, 3},
    {803, 6, 0.96f, 2},
    {1009, 5, 1.29f, 4},
}};

} // namespace tw::Rules
