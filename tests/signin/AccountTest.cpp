/*
 * Plays account linking, signing out, loading an account back and losing device data through the
 * game's own screens, and compares user IDs, social type, keys and gold before and after. The
 * shared steps link an account, sign out and link again up to the offer, then load what is
 * offered; the linked ID passes between them in a member. The last part repeats this against a
 * separate server program over real sockets, where a launch points the game at the program and
 * frames wait for its replies.
 */
#include "server/account/Account.h"

#include "engine/scene/Scene.h"
#include "foundation/GameInfo.h"
#include "platform/desktop/CurlClient.h"
#include "player/user/UserData.h"
#include "server/http/HttpFront.h"
#include "signin/SignInSteps.h"
#include "signin/account/LoginManager.h"
#include "support/ServerProcess.h"
#include "ui/UIManager.h"

#include <fstream>
#include <sstream>

namespace tw {

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Linking : Play {
    /// Leaves the linked account behind, and comes to the offer to load it as a new guest.
    void LinkSignOutAndLinkAgain()
    {
        OpenFromSideMenu(*this, "settings");
        LinkAccount("google", "Robin");
        WaitFor("Toasts/=" + Localization::Get("synccomplete"));
        // Read before signing out, because afterwards the current ID is that of a new guest.
        linkedID = LoginManager::UserID();
        Tap("SettingPopup/screenToggle");
        SignOut(*this);
        EXPECT_FALSE(Device().keepAwake);
        EXPECT_NE(LoginManager::UserID(), linkedID);

        OpenFromSideMenu(*this, "settings");
        TapWhileLoading("SettingPopup/google");
        TapWhileLoading("AccountChooser/=Robin");
        EXPECT_EQ(TextOf("AccountSyncPopup/userIDText"), linkedID);
    }

    // Needs the offer on screen and linkedID set, since the ID after loading is compared with it.
    void LoadTheOfferedAccount()
    {
        Tap("AccountSyncPopup/load");
        ExpectBox("loadcomplete");
        ConfirmAndReturn(*this);
        EXPECT_EQ(LoginManager::UserID(), linkedID);
        EXPECT_EQ(LoginManager::SocialType(), SocialTypeID::GOOGLE);
    }

    std::string linkedID;
};

TEST_F(Linking, SigningOutAndLinkingAgainRestoresTheAccountForGood)
{
    // The unusual sum marks the account: finding 77'777 gold after the restart shows that its game
    // came back, not just its ID.
    StartInLobby([](server::Arranger& account) { account.Set(SortID::GOLD, 77'777); });
    LinkSignOutAndLinkAgain();
    LoadTheOfferedAccount();
    Restart();
    EXPECT_EQ(UserData::Instance().Gold(), 77'777);
    // The login after the restart must carry the same social ID as the first link, so the link has
    // outlived both the sign-out and the loading.
    EXPECT_EQ(Sent(Packet::GAME_LOGIN).back()["socialID"], Sent(Packet::LINK_ACCOUNT).at(0)["socialID"]);
}

TEST_F(Linking, ALinkedAccountWhoseDeviceDataIsLostGoesOnAsAGuestWhoCanLoadItAgain)
{
    StartInLobby([](server::Arranger& account) { account.Set(SortID::GOLD, 77'777); });
    OpenFromSideMenu(*this, "settings");
    LinkAccount("google", "Robin");
    WaitFor("Toasts/=" + Localization::Get("synccomplete"));
    linkedID = LoginManager::UserID();
    const std::filesystem::path folder = Platform::Folder().Path();
    Quit();
    // The file and its copy both go, so neither can supply the device data. The assertion ends the
    // test if one was not there to remove, as the loss would then not be the one meant.
    for (const char* file : {"device.db", "device.db.copy"}) ASSERT_TRUE(std::filesystem::remove(folder / file));

    Launch();
    ExpectBox("signin_lost");
    Tap("MessageBox/okButton");
    WaitForLobby();
    EXPECT_NE(LoginManager::UserID(), linkedID);
    EXPECT_EQ(LoginManager::SocialType(), SocialTypeID::GUEST);
    // The loss is told once: the second start shows no box.
    Restart();
    EXPECT_FALSE(IsShowing("MessageBox"));

    OpenFromSideMenu(*this, "settings");
    TapWhileLoading("SettingPopup/google");
    TapWhileLoading("AccountChooser/=Robin");
    EXPECT_EQ(TextOf("AccountSyncPopup/userIDText"), linkedID);
    LoadTheOfferedAccount();
    EXPECT_EQ(UserData::Instance().Gold(), 77'777);
}

TEST_F(Linking, TheDevicesKeyIsKeptEncipheredAndGoesWithTheAccountThatIsLeft)
{
    StartInLobby();
    const std::string key = LoginManager::DeviceKey();
    // Any text contains the empty string, so with an empty key the search below would say nothing
    // about enciphering.
    ASSERT_FALSE(key.empty());
    const std::filesystem::path folder = Platform::Folder().Path();
    Quit();
    for (const char* file : {"preferences.db", "device.db"}) {
        std::stringstream bytes;
        bytes << std::ifstream(folder / file, std::ios::binary).rdbuf();
        EXPECT_THAT(bytes.str(), Not(HasSubstr(key))) << file;
    }
    Restart();
    // The key comes back whole from its enciphered form, as the login after a restart sends the
    // same one.
    EXPECT_EQ(Sent(Packet::GAME_LOGIN).back()["deviceKey"], key);

    OpenFromSideMenu(*this, "settings");
    LinkAccount("google", "Robin");
    WaitFor("Toasts/=" + Localization::Get("synccomplete"));
    // Kept because signing out changes the current ID, while the secret to look up is filed under
    // the ID of the account that was left.
    const std::string linkedID = LoginManager::UserID();
    SignOut(*this);
    EXPECT_EQ(Platform::Secrets().Get("DeviceKey_" + linkedID), std::nullopt);
    EXPECT_NE(LoginManager::DeviceKey(), key);
}

TEST_F(Linking, AnAccountFromBeforeKeysKeepsItsGameAndGetsOneOnItsDevice)
{
    StartInLobby([](server::Arranger& account) { account.Set(SortID::GOLD, 77'777); });
    const std::string userID = LoginManager::UserID();
    // The key is taken from both sides, the device's secrets and the server's profile, so that
    // neither can restore it to the other before the restart.
    Platform::Secrets().Delete("DeviceKey_" + userID);
    Account().Edit([](server::Account& account) { account.profile.deviceKey.clear(); });
    Restart();
    EXPECT_EQ(LoginManager::UserID(), userID);
    EXPECT_EQ(UserData::Instance().Gold(), 77'777);
    EXPECT_FALSE(LoginManager::DeviceKey().empty());
}

TEST_F(Linking, DecliningTheOfferSignsTheProviderOutAndKeepsTheGuest)
{
    StartInLobby();
    LinkSignOutAndLinkAgain();
    const std::string guestID = LoginManager::UserID();
    // Going back is the way to decline. It must undo the provider's sign-in as well, leaving "-1"
    // as its social ID, while the guest stays who it was.
    Back();
    EXPECT_FALSE(Platform::Identity().CurrentUser());
    EXPECT_EQ(LoginManager::Instance()->GetSocialID(SocialTypeID::GOOGLE), "-1");
    EXPECT_EQ(LoginManager::UserID(), guestID);
    EXPECT_TRUE(IsShowing("SettingPopup/google"));
}

TEST_F(Linking, ACancelledOrRefusedAttemptLeavesAGuestAndNoOverlay)
{
    StartInLobby();
    OpenFromSideMenu(*this, "settings");
    TapWhileLoading("SettingPopup/google");
    WaitFor("AccountChooser");
    PressKey(Key::ESCAPE);
    Settle();
    EXPECT_THAT(Sent(Packet::LINK_CHECK), IsEmpty());

    // The first pass is refused at the check. The second gets past the check and is refused at the
    // link itself. Both must end with the provider signed out, or the next attempt would not start
    // afresh.
    for (const Endpoint refused : {Packet::LINK_CHECK, Packet::LINK_ACCOUNT}) {
        AnswerNext(refused, {{"ret", 9}});
        LinkAccount("facebook", "Robin");
        EXPECT_EQ(Sent(refused).back()["socialType"], SocialTypeID::FACEBOOK);
        EXPECT_FALSE(Platform::Identity().CurrentUser());
        EXPECT_FALSE(UIManager::Instance()->IsLoading());
        EXPECT_EQ(LoginManager::SocialType(), SocialTypeID::GUEST);
    }
}

TEST_F(Linking, ALinkReplyWithoutAnIdKeepsTheGuests)
{
    StartInLobby();
    const std::string guestID = LoginManager::UserID();
    OpenFromSideMenu(*this, "settings");
    // A reply with ret 1 but no user ID must count as an error, not overwrite the guest's ID with
    // nothing.
    AnswerNext(Packet::LINK_ACCOUNT, {{"ret", 1}});
    LinkAccount("google", "Robin");
    ExpectBox("networkerror");
    EXPECT_EQ(LoginManager::UserID(), guestID);
}

TEST_F(Linking, WithoutTheIdentityServiceTheButtonsEndTheAttemptAtOnce)
{
    Launch();
    Platform::Identity().SetAvailable(false);
    WaitForLobby();
    OpenFromSideMenu(*this, "settings");
    for (const std::string button : {"google", "facebook"}) {
        TapWhileLoading("SettingPopup/" + button);
        // The attempt gets a moment to end by itself; what is checked is that no loading overlay
        // stays behind and no chooser opens.
        Wait(0.2f);
        EXPECT_FALSE(UIManager::Instance()->IsLoading() || IsShowing("AccountChooser"));
    }
}

/// The game talks to the server program through its own HTTP client. A frame waits for the transfers under way, so
/// that the machine's speed does not matter.
struct OverSockets : Linking {
    void StartServerProgram()
    {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the program starts.
        std::ofstream(save.Path() / "settings.json") << R"({"tutorial": false})";
        // On a second call, emplace destroys the running program before making the new one. Both
        // get the same folder, which is how the account outlives the server's restart.
        program.emplace(address, save.Path(), serverOptions.key);
        const std::string url = Format("http://{0}:{1}/", address, Port::ALL.back());
        // Status 0 is taken to mean that nothing answered yet. After 3000 pauses of 10 ms, at
        // least 30 seconds, it gives up with an exception instead of hanging.
        for (int attempt = 0; Await(*curl.Send({url})).status == 0; ++attempt) {
            if (attempt == 3000) throw std::runtime_error("the server did not come up");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void LaunchOnIt()
    {
        Launch();
        GameInfo::Current().live_baseip = address;
        // The fake client stays in front and still lists the requests, which the test reads at its
        // end; the handler hands them on to curl and keeps the transfers for the frame to wait
        // for.
        As<FakeHttp>(Platform::Http()).handler = [this](const HttpRequest& request, HttpClient::Completion complete) {
            underWay.push_back(curl.Send(request, std::move(complete)));
        };
        Scene::OnFrameStart().Connect([this] {
            // The list is emptied before the waiting starts. Waiting pumps the platform, and a
            // completion run there can send a new request, which would otherwise grow the list
            // while it is being walked. Such a request is waited for in the next frame.
            for (const auto& transfer : std::exchange(underWay, {})) Await(*transfer);
        });
    }

    static HttpResponse Await(const HttpTransfer& transfer)
    {
        for (; !transfer.done; Platform::Pump()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        return transfer.response;
    }

    const std::string address = server::RandomLoopbackAddress();
    // Declared before the program so that it is destroyed after it: the folder must not go while
    // the program may still save there.
    TemporaryFolder save;
    std::optional<ServerProcess> program;
    CurlClient curl;
    std::vector<std::shared_ptr<const HttpTransfer>> underWay;
};

TEST_F(OverSockets, TheGameWaitsForTheServerLinksAnAccountAndFindsItAfterBothRestart)
{
    // The server is not up yet, so the first attempt ends in the network box. Its yes button tries
    // again once the program answers.
    LaunchOnIt();
    ExpectBox("unstablenetwork");
    StartServerProgram();
    Tap("MessageBox/yesButton");
    WaitForLobby();
    LinkSignOutAndLinkAgain();
    LoadTheOfferedAccount();

    LaunchOnIt();
    StartServerProgram();
    WaitForLobby();
    EXPECT_EQ(LoginManager::UserID(), linkedID);
    for (const HttpRequest& request : As<FakeHttp>(Platform::Http()).requests)
        EXPECT_TRUE(request.body && !request.url.ends_with("/1002")) << request.url;
}

} // namespace

} // namespace tw
