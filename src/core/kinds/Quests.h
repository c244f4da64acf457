#pragma once

namespace tw {

/// What a quest asks for.
enum class QuestTypeID {
    DAILY_CATCHFISH_COMMON = 1,
    DAILY_CATCHFISH_RARE = 2,
    DAILY_CATCHFISH_UNIQUE = 3,
    DAILY_CATCHFISH_LEGEND = 4,
    DAILY_SELLFISH = 5,
    DAILY_SENDFISH = 6,
    DAILY_OPENCARDPACK = 7,
    DAILY_DONEQUEST = 8,

    MAIN_CATCHFISH_TYPE = 101,
    MAIN_CATCHFISH_TYPE_POINT = 102,
    MAIN_CATCHFISH_TYPE_STAR = 103,
    MAIN_CATCHFISH_ID = 104,
    MAIN_CATCHFISH_ID_POINT = 105,
    MAIN_CATCHFISH_ID_STAR = 106,
    MAIN_LEVELUP_FISHERY = 107,
    MAIN_LEVELUP_ROD = 108,
    MAIN_LEVELUP_LINE = 109,
    MAIN_MOVE_FISHERY = 110,
    MAIN_OVER_LAST = 1000, ///< The row that ends a fishery's chain.

    PASSDAILY_CATCHFISH = 301,
    PASSDAILY_CATCHFISH_TYPE = 302,
    PASSDAILY_USEITEM_EXPENDABLE = 303,
    PASSDAILY_JOIN_RIVAL = 304,
    PASSSEASON_COLLECT_POINT = 305,
    PASSSEASON_RECORD_POINT = 306,
    PASSSEASON_RECORD_POINT_TYPE = 307,
    PASSSEASON_RANK_CHAMP = 308,
    PASSSEASON_WIN_RIVAL = 309,
    PASSSEASON_CATCHFISH_ID_POINT = 310,
    PASSSEASON_CATCHFISH_ID_STAR = 311,
    PASSSEASON_COLLECT_STAR_ID = 312,
};

/// DONE: the reward waits. OVER: it was taken.
enum class QuestState { NONE = -1, ING, DONE, OVER };

/// DONE: the step's reward waits. OVER: every step is done.
enum class FishMissionState { ING = 0, DONE = 1, OVER = 99 };

enum class GameEventID { ATTENDANCE = 1, FISHING_FESTA = 2 };

/// DONE: a reward waits. WAIT: outside the player's own start and end times. OVER: ended or completed.
enum class GameEventStatus { NONE, ING, DONE, WAIT, OVER };

} // namespace tw
