/*
 * Lists the analytics events and declares the two ways to send them: LogEvent for a name that is
 * complete, and LogNumberedEvent for one that a number finishes.
 */
#pragma once

#include "platform/AnalyticsService.h"

#include <vector>

namespace tw {

/// What the game tells the analytics service. Only the member's name is sent.
enum class AnalyticsEvent {
    // Since the name is what goes out, renaming a member changes the event that the service sees,
    // while a new number changes nothing there.
    CLICK_FREE_BAIT = 100,
    CLICK_FREE_ITEM = 101,
    CLICK_FREE_GACHA = 102,
    CLICK_MENU_EXITGAME = 110,
    CLICK_MENU_STORE = 111,
    CLICK_MENU_FISHERYSTAR = 112,
    CLICK_MENU_WORLDRANKING = 113,
    CLICK_MENU_DAILYQUEST = 114,
    CLICK_MENU_MAINQUEST = 115,
    CLICK_MENU_AQUARIUM = 116,
    CLICK_MENU_INVENGEAR = 117,
    CLICK_MENU_INVENBAIT = 118,
    CLICK_MENU_MYINFO = 119,
    CLICK_MENU_QUICKBAIT = 120,
    CLICK_MENU_EQUIPBAIT = 121,
    CLICK_MENU_CHAMP = 122,
    CLICK_MENU_FISHMISSION = 123,
    CLICK_MENU_BAITUPGRADE = 124,
    CLICK_MENU_SEASONPASS = 125,
    CLICK_MENU_BAITSTORE = 130,
    CLICK_BANNER_CHAMP = 150,
    CLICK_BANNER_TARGET = 151,
    CLICK_BANNER_STARTER = 152,
    CLICK_BANNER_LEGNED = 153,
    CLICK_BANNER_PREMIUM = 154,
    GET_FREE_BAIT = 200,
    GET_FREE_ITEM = 201,
    GET_MINIGAME_REWARD = 202,
    GET_FREE_GACHA = 203,
    FISHING_CAST = 210,
    FISHING_SUCCESS = 211,
    FISHING_FAIL = 212,
    FISHING_GIVEUP = 213,
    QUICK_FISHING_MAINQUEST = 250,
    QUICK_FISHING_DAILYQUEST = 251,
    QUICK_FISHING_CHAMP = 252,
    QUICK_FISHING_RIVAL = 253,
    QUICK_FISHING_DAILYPASS = 254,
    QUICK_FISHING_SEASONPASS = 255,
    // The level is part of this name and the next, so they take no number after them.
    DONE_USERLEVEL_5 = 300,
    DONE_USERLEVEL_10 = 301,
    MOVE_FISHERY = 400,
    // With the number 3 this is sent as DONE_DAILYQUEST_3; the next member works alike.
    DONE_DAILYQUEST_ = 900,
    DONE_MAINQUEST_ = 1001,
    GO_TITLE_GAME = 9991,
    PAUSE_GAME = 9992,
    RESUME_GAME = 9993,
    // MUtil::QuitGame logs this just before it asks the device to quit.
    EXIT_GAME = 9999,
};

void LogEvent(AnalyticsEvent event, const std::vector<AnalyticsParameter>& parameters = {});

/// For an event whose name ends in an underscore: sends the name with the number after it.
void LogNumberedEvent(AnalyticsEvent prefix, int number);

} // namespace tw
