/*
 * Walks through the title, account, notice, achievement and advert screens and takes a named
 * picture of each state worth seeing. Each tour first brings the game into a known state, by a
 * launch or a start in the lobby with its popups closed, then opens the screen directly or by
 * taps. Where a picture could be spoiled by something passing, the tour waits for it to go or to
 * finish.
 */
#include "data/GameManager.h"
#include "foundation/Achievements.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "platform/DataFolder.h"
#include "platform/GamesService.h"
#include "player/ads/AdsManager.h"
#include "signin/SignInSteps.h"
#include "signin/games/AchivementPopup.h"
#include "signin/notice/ServerNoticePopup.h"
#include "signin/settings/SettingPopup.h"
#include "signin/title/Main.h"

namespace tw {

namespace {

TEST_F(Tour, TitleAndTerms)
{
    latencyFrames = 10;
    Launch();
    Shot("title", 1.6f);

    deviceLanguage = "ko";
    // The delay that held the title for its picture is taken away again, so that the second launch
    // gets to the terms without it.
    latencyFrames = 0;
    Launch();
    WaitFor("TermPopup");
    Shot("terms");
    Tap("TermPopup/agreeAll");
    Shot("terms-accepted");
    Tap("TermPopup/terms/view");
    Shot("terms-text");
}

TEST_F(Tour, ALostSave)
{
    Launch();
    Main::TellAtStart("save_lost_title", "save_lost");
    WaitFor("MessageBox");
    Shot("save-lost");
}

TEST_F(Tour, SettingsAndAccount)
{
    StartInLobby([](server::Arranger& account) { account.ReachLevel(12); });
    ClosePopups();
    SettingPopup::Create();
    Shot("settings");
    Tap("SettingPopup/languageBtnGO");
    Shot("settings-language");
    Back();
    Tap("SettingPopup/notifications");
    Shot("settings-reminders");
    Back();
    LinkAccount("google", "Robin");
    Shot("settings-linked", 4);

    // Signing out ends in a new guest's lobby and may not keep the language, so it is put back for
    // the remaining pictures.
    const std::string language = Localization::Language();
    SignOut(*this);
    Localization::SetLanguage(language);
    SettingPopup::Create();
    TapWhileLoading("SettingPopup/google");
    Shot("account-chooser");
    // Picks the name that LinkAccount added before the sign-out, so the chooser leads to an
    // account that already exists.
    TapWhileLoading("AccountChooser/=Robin");
    Shot("account-found");
}

TEST_F(Tour, SignInLost)
{
    StartInLobby();
    ClosePopups();
    SettingPopup::Create();
    LinkAccount("google", "Robin");
    // The path is copied while the game still runs, and the files are removed only after Quit,
    // when the game no longer has them in use.
    const std::filesystem::path folder = Platform::Folder().Path();
    Quit();
    for (const char* file : {"device.db", "device.db.copy"}) std::filesystem::remove(folder / file);
    // The box comes after the wipe, which forgets the chosen language, so it speaks the device's.
    std::ranges::transform(storedLanguage, std::back_inserter(deviceLanguage = {}), ::tolower);
    if (deviceLanguage.empty()) deviceLanguage = "en";
    Launch();
    ExpectBox("signin_lost");
    Shot("signin-lost");
}

TEST_F(Tour, Notice)
{
    StartInLobby();
    ClosePopups();
    ServerNoticePopup::Create({.titleText = "The fishing festa is here",
                               .bodyText = "Land fish all week to win card packs.\nEvery step brings a bigger one.",
                               .actionType = ServerNoticeData::ActionType::SHORTCUT,
                               .startTime = GameManager::DayInitTime(),
                               .endTime = GameManager::DayInitTime() + 7 * MILLIS_PER_DAY});
    Shot("notice");
}

TEST_F(Tour, AchievementsAndLeaderboards)
{
    using namespace Achievements;
    StartInLobby([](server::Arranger& account) { account.LandFish(1); });
    ClosePopups();
    Advance(achievement_free_cardpack, 3);
    for (const auto id : {achievement_novice_angler, achievement_common_tidewhirl, achievement_grade_b}) Unlock(id);
    Shot("achievement-unlocked");
    // The banner would otherwise still lie over the pictures that follow.
    WaitUntilGone("AchievementBanner/card");

    // Reports the squares 4, 9, 16 up to 144, one game minute apart, so the leaderboard has eleven
    // rising scores with different times.
    for (int score = 2; score <= 12; ++score) {
        Platform::Games().ReportScore(Leaderboards::leaderboard_catch_count, score * score, [](bool) {});
        SkipTime(MILLIS_PER_MINUTE);
    }
    AchivementPopup::Create();
    Shot("hall-of-fame");
    Tap("AchivementPopup/achievements");
    Shot("achievements");
    Back();
    Tap("AchivementPopup/leaderboards");
    Shot("leaderboards");
}

TEST_F(Tour, Advert)
{
    StartInLobby();
    ClosePopups();
    AdsManager::Instance().ShowRewardedAd(AdType::FREE_BAIT);
    Shot("advert", 1.5f);
    WaitFor("AdvertScreen/rewardEarned");
    Shot("advert-watched");
}

} // namespace

} // namespace tw
