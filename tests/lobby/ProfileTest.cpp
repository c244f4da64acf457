/*
 * Checks the profile screen: the name, the picture, the records and the energy shown on the way
 * back to the lobby. Replies are faked at two levels, the game server's through AnswerNext and the
 * web's through ServePictures, which swaps the handler of the fake HTTP client. The tests then
 * look at what was sent as well as at what is shown.
 */
#include "engine/markup/Template.h"
#include "engine/ui/Image.h"
#include "foundation/GameInfo.h"
#include "foundation/UtcTime.h"
#include "lobby/ProgressSteps.h"
#include "lobby/profile/MyinfoUI.h"
#include "lobby/profile/ProfileInfo.h"
#include "lobby/profile/ProfileManager.h"
#include "player/user/UserData.h"
#include "signin/SignInSteps.h"
#include "signin/settings/SettingPopup.h"
#include "ui/UIManager.h"

#include <fstream>

namespace tw {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Needs the name popup to be open already. It does not wait for an outcome, since the name may be
// refused and the popup stay.
void Rename(std::string_view name)
{
    Driver::Tap("NameChangePopup/inputField");
    // Twelve presses of Backspace empty the field first, as the typed text would otherwise join
    // the old name.
    for (int letter = 0; letter < 12; ++letter) Driver::PressKey(Key::BACKSPACE);
    Driver::Type(name);
    Driver::Tap("NameChangePopup/ok");
}

/// From now on every address gives a picture, except the service's own lookup, which names `pictureURL`.
void ServePictures(const std::string& pictureURL)
{
    // The bitmap goes through a PNG on disk to get its encoded bytes. They are held in a string
    // that the handler copies, so they outlive both the folder and this function.
    const TemporaryFolder folder;
    Bitmap(4, 4).SavePng(folder.Path() / "face.png");
    std::ifstream file(folder.Path() / "face.png", std::ios::binary);
    const std::string picture(std::istreambuf_iterator<char>(file), {});

    // Makes this local address count as the service's own, which the tests of picture addresses
    // build on.
    GameInfo::Current().googleProfileBase = "http://127.0.0.1:9/";
    As<FakeHttp>(Platform::Http()).handler = [=](const HttpRequest& request, const HttpClient::Completion& complete) {
        const bool isLookup = request.url.find("fields=image") != std::string::npos;
        complete({200, isLookup ? Json{{"image", Json{{"url", pictureURL}}}}.Dump() : picture});
    };
}

TEST_F(Progression, NicknameAndPictureSurviveARestart)
{
    Arrive();
    Tap("MainUI/profile");
    Tap("MyinfoUI/rename");
    // The space and the exclamation mark are dropped while the accented letter stays, giving Zoë7.
    Rename("Zoë 7!");
    EXPECT_EQ(TextOf("MyinfoUI/userNameText"), "Zoë7");
    Back();
    EXPECT_EQ(TextOf("MainUI/userNameText"), "Zoë7");
    EXPECT_THAT(Sent(Packet::SET_PROFILE), testing::IsEmpty());

    Tap("MainUI/profile");
    Tap("MyinfoUI/picture");
    Tap("MyinfoUI/pictures/017");
    // The two lists are equal only if the chosen picture carries the one check mark on the screen.
    EXPECT_EQ(FindAll("MyinfoUI/checked"), FindAll("MyinfoUI/017/checked"));
    // As when another screen takes its place.
    MyinfoUI::Instance()->BackCauseOpen();
    Settle();

    Restart();
    ClosePopups();
    EXPECT_EQ(TextOf("MainUI/userNameText"), "Zoë7");
    EXPECT_EQ(Find<Image>("MainUI/profileImg").GetSprite().Name(), "ico_profile_base_17");
}

TEST_F(Progression, ANameThatWillNotDoKeepsThePopupOpenAndSaysWhy)
{
    Arrive();
    Tap("MainUI/profile");
    Tap("MyinfoUI/rename");
    // Both names are stopped on the client, with a notice in the popup and no request sent.
    for (const auto& [name, notice] : {std::pair("é", "plzinputnick"), {"MyShit", "nickinputwarn2"}}) {
        Rename(name);
        EXPECT_EQ(TextOf("NameChangePopup/noticeText"), Localization::Get(notice));
    }
    EXPECT_THAT(Sent(Packet::SET_NICKNAME), testing::IsEmpty());

    // This refusal comes from the server, so the reason arrives as a toast, and neither the popup
    // nor the old name may change.
    AnswerNext(Packet::SET_NICKNAME, {{"ret", 2}});
    Rename("Robin");
    EXPECT_EQ(TextOf("ToastElement"), Localization::Get("nickinputwarn1"));
    EXPECT_TRUE(IsShowing("NameChangePopup"));
    EXPECT_NE(TextOf("MyinfoUI/userNameText"), "Robin");
}

TEST_F(Progression, TheRecordsNameTheBestAndTheMostCaughtFishOfARarity)
{
    // Fish 5 is landed once and fish 6 twice, so the best and the most caught are different fish
    // and a mix-up of the two lists would show.
    Arrive([](server::Arranger& account) {
        account.LandFish(5, 2);
        for (int fish = 0; fish < 2; ++fish) account.LandFish(6);
    });
    OpenMenu(MenuID::MYINFO, "PROGRESS");
    EXPECT_THAT(TextsIn("bestPointList/record"), Contains(UIManager::FishTitle(5)));
    EXPECT_THAT(TextsIn("bestCatchList/record"), IsSupersetOf({UIManager::FishTitle(6), std::string("2 caught")}));
    EXPECT_EQ(FindAll("MyinfoUI/FishRecordListItem").size(), 2);
}

TEST_F(Progression, EnergyThatCameDueBehindAScreenShowsOnTheWayBack)
{
    Arrive([](server::Arranger& account) { account.Set(SortID::ENERGY, 27); });
    // Two minutes turn 27 into 28. The hour spent behind the profile screen would bring far more,
    // but the count stops at 30 and the timer reads MAX.
    SkipTime(2 * MILLIS_PER_MINUTE);
    Wait(1.1f);
    EXPECT_EQ(TextOf("MainUI/energy/amount"), "28");

    OpenMenu(MenuID::MYINFO, "PROFILE");
    Settle();
    SkipTime(MILLIS_PER_HOUR);
    Back();
    EXPECT_EQ(TextOf("MainUI/energy/amount"), "30");
    EXPECT_EQ(TextOf("MainUI/chargeTimer"), "MAX");
}

TEST_F(Progression, APictureAddressFromAReplyIsFetchedOnlyOverHttpsOrFromTheServiceItself)
{
    // The third address begins with the same characters as the service's own up to the port, 9
    // against 90, so a comparison that ignored the closing slash would let it through.
    const std::pair<std::string, bool> cases[]{{"https://pictures.example/a", true},
                                               {"http://127.0.0.1:9/a", true},
                                               {"http://127.0.0.1:90/a", false},
                                               {"http://192.168.0.1/reboot", false},
                                               {"file:///etc/passwd", false}};
    Arrive();
    for (const auto& [url, fetched] : cases) {
        ServePictures(url);
        // The optional tells an answer that has not come from one that came with an empty sprite,
        // which is what a refused address gives.
        std::optional<Sprite> picture;
        ProfileManager::Instance().Fetch(SocialTypeID::GOOGLE, "42", [&](Sprite result) { picture = result; });
        WaitUntil([&] { return picture.has_value(); }, "the picture");
        EXPECT_EQ(bool(*picture), fetched) << url;
        // If the address was refused, the last request is still the lookup and not the picture.
        EXPECT_EQ(As<FakeHttp>(Platform::Http()).requests.back().url == url, fetched) << url;
    }
}

TEST_F(Progression, ALinkedAccountsPictureShowsOnThePlayersOwnRowAlone)
{
    Arrive();
    SettingPopup::Create();
    Settle();
    LinkAccount("google", "Robin");
    Settle();
    ServePictures("https://pictures.example/robin");
    UserData::Instance().SetProfileType(uint8_t(PROFILE_TYPE::SOCIALICON));
    auto& row = Instantiate<ProfileInfo>("ProfilePicture", UIManager::Instance()->Root());
    const Image& image = Find<Image>("ProfileInfo/profile");

    // The row is handed to another player right after it asked for the own picture. An answer that
    // comes late must not replace the other player's default icon.
    row.SetMyProfile();
    row.SetOtherProfile(PROFILE_TYPE::SOCIALICON, 5);
    Frames(5);
    EXPECT_EQ(image.GetSprite().Name(), "ico_profile_base_00");
    row.SetMyProfile();
    // The served bitmap measures 4 by 4, so the size tells it from the built-in icons.
    EXPECT_EQ(image.GetSprite().NativeSize(), Vec2(4));
}

} // namespace
} // namespace tw
