// The part of LoginManager that keeps the identity and runs the game login.
#include "signin/account/LoginManager.h"

#include "core/Cipher.h"
#include "core/Strings.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "foundation/UtcTime.h"
#include "net/NetworkManager.h"
#include "platform/CrashReporter.h"
#include "platform/DeviceService.h"
#include "platform/IdentityService.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/ProtectedStore.h"
#include "player/ads/AdsManager.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "signin/title/Main.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace tw {

namespace {

/// The login's two codes for an account that the server does not accept.
constexpr int UNKNOWN_ACCOUNT = 2;
// OnLogin treats this as a lost sign-in unless the device plays as a guest.
constexpr int UNKNOWN_LINK = 3;

// Listed beside SUCCESS for the card pack sync, so that having none does not stop the login.
constexpr int NO_CARDPACKS = 2;

struct LoginInfoForSerialize : UserData::GameInfo {
    int64_t serverTime = 0;
    int64_t dayInitTime = 0;
    std::string userID;
    std::string userName;
    uint8_t profileType = 0;
    uint8_t pictureID = 0;
    // The freeBait fields go to SetFreeCardpack, and the freeRP fields further down to
    // SetFreeGacha.
    int64_t freeBaitTime = 0;
    int32_t freeBaitCnt = 0;
    int64_t freeBaitResetTime = 0;
    uint8_t getData = 0; ///< 1 when the device must drop what it has stored.
    AdsManager::AdStatus adView{};
    uint8_t regionView = 0;
    int32_t guideStep = 0;
    int32_t adFree = 0;
    int64_t freeRPTime = 0;
    int32_t freeRPCnt = 0;
    int64_t freeRPResetTime = 0;
    std::string deviceKey; ///< Given when the device has none for the account yet.

    TW_JSON_DERIVED_FIELDS(UserData::GameInfo, serverTime, dayInitTime, userID, userName, profileType, pictureID,
                           freeBaitTime, freeBaitCnt, freeBaitResetTime, getData, adView, regionView, guideStep, adFree,
                           freeRPTime, freeRPCnt, freeRPResetTime, deviceKey)
};

// The name depends on the user id, so a key can be found only while its account's id is at hand.
std::string DeviceKeyName(std::string_view userID)
{
    return "DeviceKey_" + std::string(userID);
}

// Takes over the login's answer. It throws before it has changed anything if the answer has no
// user id.
void Apply(const LoginInfoForSerialize& info)
{
    // Storing an empty id would cut a guest off from their account for good.
    if (info.userID.empty()) throw JsonError("\"userID\" is missing");

    UtcTime::SetServerTime(info.serverTime);
    GameManager::SetDayInitTime(info.dayInitTime);
    LoginManager::SetUserID(info.userID);
    LoginManager::SetNickName(info.userName);
    // An empty key means that the device has one already, which must not be overwritten.
    if (!info.deviceKey.empty()) Platform::Secrets().Set(DeviceKeyName(info.userID), info.deviceKey);

    UserData& player = UserData::Instance();
    player.SetProfileType(info.profileType);
    player.SetProfileID(info.pictureID);
    GuideManager::SetSavedGuideID(info.guideStep);
    player.LoadMyExpItem();
    player.SetGameInfo(info, UserData::GameInfoID::ALL);
    player.SetFreeCardpack(info.freeBaitTime, info.freeBaitCnt, info.freeBaitResetTime);
    player.SetFreeGacha(info.freeRPTime, info.freeRPCnt, info.freeRPResetTime);

    AdsManager::Instance().InitAdStatus(info.adView);
    GameManager::SetRegionView(info.regionView != 0);
    AdsManager::Instance().SetAdFree(info.adFree != 0);
}

void ShowNetworkError()
{
    NetworkManager::Instance()->NetworkError();
}

} // namespace

std::string LoginManager::UserID()
{
    return Prefs::GetString(PrefKey::UserID, NO_USER_ID);
}

void LoginManager::SetUserID(std::string_view userID)
{
    Prefs::SetString(PrefKey::UserID, userID);
}

SocialTypeID LoginManager::SocialType()
{
    // A missing or unreadable entry counts as kind 0.
    return SocialTypeID(ParseNumber<uint8_t>(Prefs::GetString(PrefKey::UserSocialType)).value_or(0));
}

void LoginManager::SetSocialType(SocialTypeID kind)
{
    Prefs::SetString(PrefKey::UserSocialType, std::to_string(int(kind)));
}

std::string LoginManager::NickName()
{
    // The name is stored as Base64; text that does not decode gives an empty name.
    return FromBase64(Prefs::GetString(PrefKey::NICKNAME)).value_or("");
}

void LoginManager::SetNickName(std::string_view nickName)
{
    Prefs::SetString(PrefKey::NICKNAME, ToBase64(nickName));
}

std::string LoginManager::DeviceKey()
{
    return Platform::Secrets().Get(DeviceKeyName(UserID())).value_or("");
}

void LoginManager::ClearUserAccountData(bool initAccount)
{
    // An account left behind cannot be played from here again, so its key goes with it.
    if (initAccount) Platform::Secrets().Delete(DeviceKeyName(UserID()));
    // What is to be kept has to be read before DeleteAll, which takes the identity along with the
    // other preferences, and is written back at the end.
    const SocialTypeID kind = initAccount ? SocialTypeID::GUEST : SocialType();
    const std::string userID = initAccount ? std::string(NO_USER_ID) : UserID();
    const std::string nickName = initAccount ? "" : NickName();

    Platform::Preferences().DeleteAll();
    // This token lies in the protected store, which DeleteAll on the preferences does not reach.
    Platform::Secrets().Delete(KeyText(PrefKey::AppleRefreshToken));
    Platform::Device().SetKeepAwake(GameManager::ScreenLock());
    StageManager::Instance().SetCurrentFisheryID(StageManager::FIRST_FISHERY_ID);
    SetSocialType(kind);
    SetUserID(userID);
    SetNickName(nickName);
}

void LoginManager::FinishLogout()
{
    ClearUserAccountData(true);
    Main::ReturnAfterNotice("", "logoutcomplete");
}

// Starts the login and returns at once. The replies carry it on, through OnLogin and SyncGame to
// OnLoginProcessEnd, where LoginDone becomes true.
void LoginManager::ServerLogin()
{
    loginDone = false;
    // The result is ignored: the login neither waits for the games service nor depends on it.
    SocialSignIn([](bool, const std::string&) {});
    CheckSocialType();
    // An Apple account has its refresh token checked first, and OnCheckLogin sends the login
    // afterwards.
    if (SocialType() == SocialTypeID::APPLE) return CheckAccount();

    Store::SetSpecialPackShow(true);
    SendGameLogin([this](const Reply& reply) { OnLogin(reply); });
}

// A provider's sign-in that never led to a link is not left standing.
void LoginManager::CheckSocialType()
{
    const bool isGuest = SocialType() == SocialTypeID::GUEST;
    // The stored kind becomes a provider's only once a link is made, so a guest with a provider's
    // user signed in has an unfinished attempt behind them.
    if (Platform::Identity().CurrentUser() && isGuest && _authSocialType != SocialTypeID::GUEST)
        SignOut(_authSocialType);
}

void LoginManager::CheckAccount()
{
    const auto token = Platform::Secrets().Get(KeyText(PrefKey::AppleRefreshToken));
    // Without a stored token "-1" is sent, so it is still the server's reply that decides.
    NetworkManager::Instance()->SendWithDictionary(Packet::APPLE_TOKEN, {{"refreshToken", token.value_or("-1")}},
                                                   [this](const Reply& reply) { OnCheckLogin(reply); });
}

void LoginManager::OnCheckLogin(const Reply& reply)
{
    if (reply.Ok()) return SendGameLogin([this](const Reply& login) { OnLogin(login); });
    // The kind must be read before FinishLogout, which resets it to guest.
    SignOut(SocialType());
    FinishLogout();
}

void LoginManager::SendGameLogin(ReplyHandler onEnd)
{
    SendSocialIDs(Packet::GAME_LOGIN, SocialType(), std::move(onEnd));
}

void LoginManager::SendSocialIDs(Endpoint endpoint, SocialTypeID kind, ReplyHandler onReply)
{
    Json keys{{"socialType", kind}, {"socialID", GetSocialID(kind)}, {"socialIDX", GetSocialIDX(kind)}};
    // The key is left out altogether for a guest, or when nobody is signed in with that kind.
    if (const auto token = SocialToken(kind)) keys["socialToken"] = *token;
    NetworkManager::Instance()->SendWithDictionary(endpoint, keys, std::move(onReply));
}

void LoginManager::OnLogin(const Reply& reply)
{
    // This must stand before the next check, which takes the same code. UNKNOWN_LINK on a Google
    // account leads to OnSignInLost with its message, while on a guest it wipes the device and
    // goes on without one.
    if (reply.ret == UNKNOWN_LINK && SocialType() != SocialTypeID::GUEST) return OnSignInLost();
    if (reply.ret == UNKNOWN_ACCOUNT || reply.ret == UNKNOWN_LINK) {
        ClearUserAccountData(true);
        return Main::Instance()->ProgressUpdate();
    }
    if (!reply.Ok()) return ShowNetworkError();

    const auto info = reply.json.As<LoginInfoForSerialize>();
    // Apply comes before the wipe below, so the identity that the wipe keeps is the one the server
    // has just sent.
    Apply(info);
    if (info.getData == 1) {
        // The device key survives as well, since it is deleted only when the identity is dropped.
        ClearUserAccountData(false);
        return Main::ReturnAfterNotice("account_info", "resync_account");
    }
    Platform::CrashLog().SetUserId(UserID());
    SyncGame();
}

// The device can no longer show that the linked account is its own: its data, with its key and sign-in, was lost. The
// player goes on as a new guest, and linking the same account again offers to load it.
void LoginManager::OnSignInLost()
{
    // The sign-out needs the stored kind, which the wipe on the next line resets to guest.
    SignOut(SocialType());
    ClearUserAccountData(true);
    // The boot goes on only when the player has closed the box.
    PopupManager::Instance()->ShowPopup("", Localization::Get("signin_lost"), PopupType::OK,
                                        [] { Main::Instance()->ProgressUpdate(); });
}

void LoginManager::SyncGame()
{
    // The packs are cleared before the queue is built, so GetLastCardpack below is asked about an
    // emptied inventory.
    Inventory::Instance().ClearCardpacks();

    NetworkManager& network = *NetworkManager::Instance();
    // The first handler finishes the login and the second shows the network error, so a failed
    // sync leaves loginDone false.
    network.InitQueue([this] { OnLoginProcessEnd(); }, ShowNetworkError);
    network.Enqueue(Packet::GAME_BASE_INFO, nullptr, GameManager::OnGameBaseInfoSync);
    network.Enqueue(Packet::CARDPACK_SYNC, Inventory::Instance().GetLastCardpack(),
                    [](const Reply& reply) { Inventory::Instance().OnSyncCardpack(reply); }, Blocking::YES,
                    {Ret::SUCCESS, NO_CARDPACKS});
    network.SendQueue();
}

void LoginManager::OnLoginProcessEnd()
{
    // ServerLogin sets this back to false, so it tells of the latest login only.
    loginDone = true;
    // The notices are asked for outside the queue, after the login counts as done, so they cannot
    // hold it up.
    NetworkManager::Instance()->SendOnlyHeader(Packet::SERVER_NOTICES, GameManager::OnServerNoticeData);
}

} // namespace tw
