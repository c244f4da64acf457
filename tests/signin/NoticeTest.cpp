/*
 * Shows the server's notices one after another and checks their buttons, the ticks that keep them
 * away, and the wait for a notice's picture. The first test lets the server send the notices and
 * reads the stored ticks after a restart. The second puts a notice up by itself and holds back the
 * picture's reply, so that it can look at the popup before and after the answer.
 */
#include "data/GameManager.h"
#include "engine/ui/Image.h"
#include "foundation/PrefKey.h"
#include "signin/SignInSteps.h"
#include "signin/notice/ServerNoticePopup.h"
#include "ui/UIManager.h"

#include <fstream>

namespace tw {

namespace {

using testing::ElementsAre;

using Notices = Play;

TEST_F(Notices, TheyComeInTurnWithTheirActionsAndADismissedOneStaysAway)
{
    const std::string page = "https://example.org/news";
    serverOptions.settings.notices = {
        {.nIndex = 3, .titleText = "Plain", .bodyURL = "0", .bodyText = "0", .endTime = INT64_MAX},
        {.nIndex = 7, .titleText = "Link", .bodyText = "Read on", .redirectURL = page, .actionType = 1},
        {.nIndex = 8, .titleText = "Bad link", .redirectURL = "file:///bin/sh", .actionType = 1},
        {.nIndex = 12, .titleText = "Shortcut", .actionType = 2, .shortcutID = 1, .shortcutDetail = 3},
    };
    StartInLobby();
    WaitFor("ServerNoticePopup/=Plain");
    // A body of "0" counts as none, an end at INT64_MAX shows no period, and a notice without an
    // action has no shortcut button.
    EXPECT_FALSE(IsShowing("descGO") || IsShowing("periodGO") || IsShowing("shortcutBtnGO"));
    Tap("ServerNoticePopup/checkToggle");
    Tap("ServerNoticePopup/confirmBtnGO");

    WaitFor("ServerNoticePopup/=Read on");
    Tap("ServerNoticePopup/checkToggle");
    Tap("ServerNoticePopup/shortcutBtnGO");
    WaitFor("ServerNoticePopup/=Bad link");
    Tap("ServerNoticePopup/shortcutBtnGO");
    EXPECT_THAT(Device().opened, ElementsAre(page));
    // Notices 3 and 7 were ticked before being left. Number 8 was not, so it is the first to come
    // back after the restart.
    EXPECT_EQ(Prefs::GetString(PrefKey::NoticeCheck), "3,7");

    WaitFor("ServerNoticePopup/=Shortcut");
    Settle();
    TapAt(Reach("ServerNoticePopup/shortcutBtnGO"));
    EXPECT_EQ(Prefs::GetInt(PrefKey::ShortcutSubID), 3);
    Settle();

    Restart();
    WaitFor("ServerNoticePopup/=Bad link");
}

TEST_F(Notices, OneWaitsForItsPictureAndIsDroppedWithoutIt)
{
    StartInLobby();
    ClosePopups();
    const TemporaryFolder scratch;
    Bitmap(8, 4).SavePng(scratch.Path() / "picture.png");
    std::ifstream file(scratch.Path() / "picture.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(file), {});

    HttpClient::Completion answer;
    auto& handler = As<FakeHttp>(Platform::Http()).handler;
    // The old handler is copied into the lambda before the new one takes its place; otherwise it
    // would call itself. Requests with a body go on to the server, while the one without is the
    // picture's, whose completion is kept to be answered later.
    handler = [&, toServer = handler](const HttpRequest& request, HttpClient::Completion complete) {
        request.body ? toServer(request, std::move(complete)) : void(answer = std::move(complete));
    };
    // The usable picture comes last, so that its popup is still up for the size check after the
    // loop.
    for (const HttpResponse& response : {HttpResponse{404}, {200, "no picture"}, {200, png}}) {
        GameManager::ServerNoticeList() = {{.bodyURL = "https://example.org/picture.png"}};
        ServerNoticePopup::Create(GameManager::ServerNoticeList().front());
        Wait(0.5f);
        PressKey(Key::ESCAPE);
        Wait(0.5f);
        // Escape must not close a notice that is still loading.
        EXPECT_TRUE(IsShowing("ServerNoticePopup") && UIManager::Instance()->IsLoading());
        // Taking the completion out leaves the variable empty for the next round's request.
        std::exchange(answer, {})(response);
        Settle();
        EXPECT_EQ(IsShowing("ServerNoticePopup"), response.body == png);
        EXPECT_EQ(GameManager::ServerNoticeList().empty(), response.body != png);
    }
    EXPECT_EQ(Find<Image>("ServerNoticePopup/noticeImg").GetSprite().NativeSize(), Vec2(8, 4));
}

} // namespace

} // namespace tw
