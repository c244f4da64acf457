/*
 * Starts the game from the title under many conditions, such as a first start, edited tables, a
 * closed server, bad replies, a lost account or missing consents, and checks what is asked, shown
 * and kept. Much hangs on the gap between launching and reaching the lobby: the login has not gone
 * out yet, so a test can still change the account, the server or the device there. Replies and
 * requests are judged from the recorded exchanges, which some tests clear so that the counts cover
 * one start alone.
 */
#include "core/tables/TableSource.h"
#include "data/GameManager.h"
#include "engine/world/Screen.h"
#include "foundation/GameInfo.h"
#include "server/account/Account.h"
#include "signin/SignInSteps.h"
#include "signin/account/LoginManager.h"
#include "signin/title/Main.h"
#include "signin/title/TermPopup.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

using server::ServerStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Boot = Play;

TEST_F(Boot, AFirstStartMakesAGuestAndARestartKeepsItAndDownloadsNothing)
{
    Launch();
    EXPECT_TRUE(IsShowing("Title"));
    EXPECT_TRUE(UIManager::Instance()->KeyBlock());
    WaitForLobby();
    const Json login = Sent(Packet::GAME_LOGIN).at(0);
    // A device without an account sends "-1" for all three IDs, and the server answers with a new
    // user.
    for (const char* key : {"userID", "socialID", "socialIDX"}) EXPECT_EQ(login[key], "-1") << key;
    EXPECT_EQ(login["socialType"], 0);
    EXPECT_THAT(Sent(Packet::DATA_TABLE), SizeIs(25));
    const std::string userID = LoginManager::UserID();
    EXPECT_NE(userID, NO_USER_ID);

    // Cleared so that the first login and the count of tables below belong to the restart.
    exchanges.clear();
    Restart();
    EXPECT_EQ(Sent(Packet::GAME_LOGIN).at(0)["userID"], userID);
    EXPECT_THAT(Sent(Packet::DATA_TABLE), IsEmpty());
    for (const HttpRequest& request : As<FakeHttp>(Platform::Http()).requests) EXPECT_TRUE(request.body) << request.url;
}

TEST_F(Boot, OneEditedTableIsTheOnlyOneFetched)
{
    const TemporaryFolder save;
    serverOptions.dataDir = save.Path();
    StartInLobby();
    // The lobby was reached first, so the device already holds the unedited tables. The server's
    // set is filled from the same game data and one price in it is changed, which leaves a single
    // table that differs.
    Table<ServerFishData>& table = serverOptions.tables.emplace(LoadGameData()).FishData;
    std::vector rows(table.begin(), table.end());
    rows.front().FishBasePrice = 4321;
    table.Replace(rows);
    // The server has to come up anew to serve the edited tables, as they are set in its start
    // options.
    StopServer();

    exchanges.clear();
    Restart();
    ASSERT_THAT(Sent(Packet::DATA_TABLE), SizeIs(1));
    EXPECT_EQ(GameManager::ServerGD().GetFishDataByID(1)->FishBasePrice, 4321);
}

TEST_F(Boot, AStatusOrAnOutageThatEndsTheGameSaysWhyFirst)
{
    const std::string page = "https://example.org/page";
    const server::Outage outage{.title = "Dry dock", .text = "Back soon", .returnURL = page};
    // The last field lists the addresses the device is expected to open. A file address is not
    // opened, though the game still quits; an optional update opens its page and quits when the
    // player says yes.
    const struct {
        server::Settings settings;
        std::string text;
        std::string button;
        std::vector<std::string> opened;
    } cases[]{
        {{.status = ServerStatus::CLOSED, .message = "Gone fishing"}, "Gone fishing", "okButton", {}},
        {{.status = ServerStatus::FORCED_UPDATE, .updateURL = page}, "Please update", "okButton", {page}},
        {{.status = ServerStatus::FORCED_UPDATE, .updateURL = "file:///etc/passwd"}, "Please update", "okButton", {}},
        {{.status = ServerStatus::OPTIONAL_UPDATE, .updateURL = page}, "update now?", "yesButton", {page}},
        {{.maintenance = outage}, "Back soon", "okButton", {page}},
    };
    for (const auto& [settings, text, button, opened] : cases) {
        Server().SetSettings(settings);
        Launch();
        EXPECT_THAT(TextOf("MessageBox/text"), HasSubstr(text));
        // The box comes first: the game may quit only after the button is tapped, or the player
        // would not learn why.
        EXPECT_FALSE(GameHasQuit());
        Tap("MessageBox/" + button);
        EXPECT_TRUE(GameHasQuit()) << text;
        EXPECT_EQ(Device().opened, opened) << text;
    }
}

TEST_F(Boot, DecliningAnOptionalUpdateGoesOn)
{
    serverOptions.settings.status = ServerStatus::OPTIONAL_UPDATE;
    Launch();
    Tap("MessageBox/noButton");
    WaitForLobby();
    EXPECT_FALSE(GameHasQuit());
}

TEST_F(Boot, WhatThePlayerMustLearnAtStartIsSaidOnceBeforeTheLogin)
{
    Launch();
    // Told after the launch but before the login, which is held back until the box is confirmed.
    Main::TellAtStart("save_lost_title", "save_lost");
    EXPECT_THAT(TextOf("MessageBox/text"), HasSubstr("no good copy"));
    EXPECT_THAT(Sent(Packet::GAME_LOGIN), IsEmpty());
    Tap("MessageBox/okButton");
    WaitForLobby();

    Restart();
    EXPECT_FALSE(IsShowing("MessageBox"));
}

TEST_F(Boot, AnUnexpectedOrUnreadableReplyShowsTheErrorAndKeepsTheAccount)
{
    StartInLobby();
    const std::string userID = LoginManager::UserID();
    // The replies fail in different ways: an unknown result, a success without its fields, a
    // success with text where the gold should be a number, and failures of requests other than the
    // login. The third names another user, "someone", who must not replace the stored one.
    const std::pair<Endpoint, Json> cases[]{
        {Packet::GAME_LOGIN, {{"ret", 7}}},
        {Packet::GAME_LOGIN, {{"ret", 1}}},
        {Packet::GAME_LOGIN, {{"ret", 1}, {"userID", "someone"}, {"userGold", "plenty"}}},
        {Packet::GAME_BASE_INFO, {{"ret", 2}}},
        {Packet::CARDPACK_SYNC, {{"ret", 3}}},
    };
    for (const auto& [endpoint, reply] : cases) {
        AnswerNext(endpoint, reply);
        Launch();
        ExpectBox("networkerror");
        EXPECT_FALSE(LoginManager::Instance()->LoginDone());
        EXPECT_EQ(LoginManager::UserID(), userID);
    }
}

TEST_F(Boot, AnUnknownAccountBecomesANewGuestWhoEntersTheFisheryOnce)
{
    Launch();
    // Set before the login goes out, so the first login asks for "nobody" and the second, after
    // the server does not know it, asks for a new guest.
    LoginManager::SetUserID("nobody");
    // Switched off as a mark: finding it on again shows that the local settings were wiped along
    // with the account.
    GameManager::SetVibration(false);
    WaitForLobby();
    // Leaves time for a second entry into the fishery to show up in the count.
    Wait(1);
    EXPECT_EQ(Sent(Packet::GAME_LOGIN).at(1)["userID"], NO_USER_ID);
    EXPECT_THAT(Sent(Packet::INVENTORY_SYNC), SizeIs(1));
    EXPECT_TRUE(GameManager::Vibration());
}

TEST_F(Boot, AResyncWipesAllButTheIdentityAndEntersTheFisheryOnce)
{
    StartInLobby();
    const std::string userID = LoginManager::UserID();
    GameManager::SetVibration(false);
    Account().Edit([](server::Account& account) {
        account.profile.resync = true;
        // The name mixes Korean and accented letters, so it also shows that such text survives the
        // way from server to game.
        account.profile.name = "낚시꾼Zoë";
    });
    exchanges.clear();
    Launch();
    ExpectBox("resync_account");
    EXPECT_EQ(LoginManager::NickName(), "낚시꾼Zoë");
    ConfirmAndReturn(*this);
    EXPECT_EQ(LoginManager::UserID(), userID);
    EXPECT_TRUE(GameManager::Vibration());
    EXPECT_THAT(Sent(Packet::INVENTORY_SYNC), SizeIs(1));
}

TEST_F(Boot, ARefusedAppleTokenSignsOut)
{
    Launch();
    // The guest has no Apple token, so "-1" is sent as one. The refusal must sign out before any
    // login is sent.
    LoginManager::SetSocialType(SocialTypeID::APPLE);
    ExpectBox("logoutcomplete");
    EXPECT_EQ(Sent(Packet::APPLE_TOKEN).at(0)["refreshToken"], "-1");
    EXPECT_THAT(Sent(Packet::GAME_LOGIN), IsEmpty());
    ConfirmAndReturn(*this);
    EXPECT_EQ(LoginManager::SocialType(), SocialTypeID::GUEST);
}

TEST_F(Boot, OnlyADeviceThatDrewTheTitleSlowlyLosesSharpness)
{
    for (const auto [stepsPerPicture, scale] : {std::pair{1, 1.0f}, {2, 0.625f}}) {
        Launch();
        Screen::SetDpi(480);
        // Both cases run 60 frames, but the first counts 60 pictures and the second 30. Drawing
        // every second frame is what brings the scale down to 0.625.
        for (int step = 0; step < 60; step += stepsPerPicture) {
            Screen::CountDrawnFrame();
            Frames(stepsPerPicture);
        }
        WaitForLobby();
        EXPECT_NEAR(Screen::RenderScale(), scale, 0.01f);
    }
}

struct Terms : Play {
    Terms()
    {
        // Must be set before the launch, since the language decides whether the terms are shown.
        deviceLanguage = "ko";
        Launch();
        WaitFor("TermPopup");
    }

    static bool IsOn(const std::string& toggle) { return IsShowing("TermPopup/" + toggle + "/whenOn"); }
};

TEST_F(Terms, BothConsentsAreNeededOnceAndNothingIsSentBefore)
{
    Tap("TermPopup/termToggle");
    EXPECT_TRUE(IsShowing("TermPopup/blockingConfirmGO"));
    Tap("TermPopup/privacy/view");
    Tap("LegalPopup/ok");
    // With no web host, the view button opened the text inside the game; with one set, it hands a
    // page to the device instead.
    GameInfo::Current().webHost = "https://example.org";
    Tap("TermPopup/privacy/view");
    EXPECT_THAT(Device().opened, ElementsAre(testing::EndsWith("/gb5/bbs/board.php?bo_table=tdwhrl_terms&wr_id=3")));
    Tap("TermPopup/privacyToggle");
    // Both consents are on by now, but closing is not confirming: the game quits, nothing is sent,
    // and after the next launch both have to be ticked again.
    Tap("TermPopup/close");
    EXPECT_TRUE(GameHasQuit());
    EXPECT_THAT(Sent(Packet::GAME_LOGIN), IsEmpty());

    Launch();
    for (const std::string control : {"termToggle", "privacyToggle", "confirm"}) Tap("TermPopup/" + control);
    EXPECT_TRUE(TermPopup::AlreadyAgree());
    EXPECT_FALSE(GameManager::PushNoti() || GameManager::NightNoti());
    EXPECT_THAT(TextsIn("Toasts"), IsEmpty());
    Restart();
}

TEST_F(Terms, TheTogglesFollowEachOtherAndRemindersAreConfirmedWithTheDate)
{
    Tap("TermPopup/agreeAll");
    EXPECT_TRUE(IsOn("termToggle") && IsOn("nightPushToggle") && IsOn("agreeAllToggle"));
    // Night reminders depend on reminders, so switching the latter off takes night and "all" with
    // it. Switching night back on brings reminders along, and as everything is then on, "all" too.
    Tap("TermPopup/pushToggle");
    EXPECT_FALSE(IsOn("nightPushToggle") || IsOn("agreeAllToggle"));
    Tap("TermPopup/nightPushToggle");
    EXPECT_TRUE(IsOn("pushToggle") && IsOn("agreeAllToggle"));
    Tap("TermPopup/agreeAll");
    EXPECT_FALSE(IsOn("termToggle") || IsOn("pushToggle") || GameManager::NightNoti());

    Tap("TermPopup/agreeAll");
    Tap("TermPopup/confirm");
    // The tap alone does not record the agreement; it counts by the time the lobby is reached.
    EXPECT_FALSE(TermPopup::AlreadyAgree());
    for (const char* key : {"pushwarn1", "pushwarn3"}) WaitFor("Toasts/=" + Localization::Get(key, "2026.01.14"));
    WaitForLobby();
    EXPECT_TRUE(TermPopup::AlreadyAgree());
}

} // namespace

} // namespace tw
