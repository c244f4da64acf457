// The part of LoginManager that deals with the identity and games services, and links accounts.
#include "core/Log.h"
#include "platform/GamesService.h"
#include "platform/IdentityService.h"
#include "platform/Platform.h"
#include "player/user/UserData.h"
#include "signin/account/AccountSyncPopup.h"
#include "signin/account/LoginManager.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

// The link check's codes besides success, which also lets the link go ahead.
constexpr int LINKED_ELSEWHERE = 2;
constexpr int LINKED_HERE = 3;

/// For the two kinds that have a sign-in client.
IdentityProvider ProviderOf(SocialTypeID kind)
{
    return kind == SocialTypeID::GOOGLE ? IdentityProvider::GOOGLE : IdentityProvider::FACEBOOK;
}

LinkedAccount ReadLinkedAccount(const Reply& reply)
{
    auto account = reply.json.As<LinkedAccount>();
    // Storing an empty id would cut the player off from their account.
    if (account.userID.empty()) throw JsonError("\"userID\" is missing");
    return account;
}

} // namespace

void LoginManager::Awake()
{
    SingletonBehaviour::Awake();
    GetNode().KeepAcrossScenes();
    // If the service is unavailable, authReady stays false: no listener is set, and SignInWith
    // gives up at once. The games service is then not activated here, but only by SocialSignIn.
    Platform::Identity().CheckDependencies(WhileAlive([this](bool available) {
        if (!available) return Log::Error("the identity service is unavailable");
        InitializeAuth();
        ActivateGames();
    }));
}

void LoginManager::OnDestroy()
{
    // The listener holds a bare pointer to this object, so it must not outlive it. It was set only
    // if authReady is true.
    if (authReady) Platform::Identity().SetStateListener({});
    SingletonBehaviour::OnDestroy();
}

void LoginManager::InitializeAuth()
{
    authReady = true;
    Platform::Identity().SetStateListener([this] { AuthStateChanged(); });
}

void LoginManager::ActivateGames()
{
    // The flag is raised in the same step as it is read, so repeated calls activate the service
    // once, until a Google sign-out lowers it.
    if (!std::exchange(bInitGames, true)) Platform::Games().Activate();
}

void LoginManager::SocialSignIn(SignResult onResult)
{
    ActivateGames();
    Platform::Games().Authenticate(std::move(onResult));
}

void LoginManager::AuthStateChanged()
{
    const auto reported = Platform::Identity().CurrentUser();
    const bool signedIn = reported && reported != user;
    if (!signedIn && user) ReadProviders({});
    user = reported;
    if (!signedIn) return;

    // The ids and the kind must be read before the waiting action runs, because CheckID sends
    // them.
    ReadProviders(*user);
    // The action is taken out before it runs, so one sign-in attempt triggers one link check, and
    // later state events find nothing to do.
    if (const Action action = std::exchange(onSignIn, {})) action();
}

// Rebuilds the ids and the kind from scratch. From the first call on providerIDs has a value, even
// for an empty user, so GetSocialID then gives "-1" for an absent provider instead of nothing.
void LoginManager::ReadProviders(const IdentityUser& signedIn)
{
    _authSocialType = SocialTypeID::GUEST;
    ProviderIDs& ids = providerIDs.emplace(ProviderIDs{});
    // With several providers listed, the last one decides the kind. Entries OWN "a1" and GOOGLE
    // "g7" give AuthID "a1", GoogleID "g7" and the kind GOOGLE, while the other ids stay "-1".
    const auto take = [this](SocialTypeID kind, std::string& id, const std::string& reported) {
        _authSocialType = kind;
        id = reported;
    };
    for (const auto& [provider, userId] : signedIn.entries) {
        switch (provider) {
        case IdentityProvider::APPLE: take(SocialTypeID::APPLE, ids.AppleID, userId); break;
        case IdentityProvider::GOOGLE: take(SocialTypeID::GOOGLE, ids.GoogleID, userId); break;
        case IdentityProvider::FACEBOOK: take(SocialTypeID::FACEBOOK, ids.FacebookID, userId); break;
        // The service's own id does not touch the kind, so a user with no other entry counts as a
        // guest.
        case IdentityProvider::OWN: ids.AuthID = userId; break;
        }
    }
}

std::optional<std::string> LoginManager::GetSocialID(SocialTypeID kind) const
{
    // Nothing, as opposed to "-1", means that no user state has been read yet.
    const auto reported = [this](std::string ProviderIDs::* id) {
        return providerIDs ? std::optional((*providerIDs).*id) : std::nullopt;
    };
    switch (kind) {
    case SocialTypeID::APPLE: return reported(&ProviderIDs::AppleID);
    case SocialTypeID::GOOGLE: return reported(&ProviderIDs::GoogleID);
    case SocialTypeID::FACEBOOK: return reported(&ProviderIDs::FacebookID);
    default: return std::string(NO_USER_ID);
    }
}

std::optional<std::string> LoginManager::GetSocialIDX(SocialTypeID kind) const
{
    if (kind == SocialTypeID::GUEST) return std::string(NO_USER_ID);
    return providerIDs ? std::optional(providerIDs->AuthID) : std::nullopt;
}

std::optional<std::string> LoginManager::SocialToken(SocialTypeID kind)
{
    switch (kind) {
    case SocialTypeID::APPLE: return Platform::Identity().IdToken(IdentityProvider::APPLE);
    case SocialTypeID::GOOGLE: return Platform::Identity().IdToken(IdentityProvider::GOOGLE);
    case SocialTypeID::FACEBOOK: return Platform::Identity().IdToken(IdentityProvider::FACEBOOK);
    default: return std::nullopt;
    }
}

void LoginManager::SignInGoogle(SignResult onResult)
{
    SignInWith(SocialTypeID::GOOGLE, std::move(onResult));
}

void LoginManager::SignInFaceBook(SignResult onResult)
{
    SignInWith(SocialTypeID::FACEBOOK, std::move(onResult));
}

void LoginManager::SignInWith(SocialTypeID kind, SignResult onResult)
{
    // The caller has already shown the loading indicator, so it must be closed here too; onResult
    // is not called.
    if (!authReady) return UIManager::Instance()->EndLoad();

    // Set before the sign-in starts, since AuthStateChanged runs it as soon as the new user is
    // reported.
    onSignIn = [this] { CheckID(); };
    onSignResult = std::move(onResult);
    Platform::Identity().SignInToProvider(
        ProviderOf(kind),
        WhileAlive([this, kind](const std::optional<std::string>& token) { OnProviderToken(kind, token); }));
}

// After a successful sign-in it is the state event that carries the attempt on.
void LoginManager::OnProviderToken(SocialTypeID kind, const std::optional<std::string>& token)
{
    if (!token) {
        if (kind == SocialTypeID::GOOGLE) SignOut(kind);
        return UIManager::Instance()->EndLoad();
    }
    Platform::Identity().SignIn(ProviderOf(kind), *token, WhileAlive([this, kind](bool success) {
                                    // The indicator closes on success and failure alike; the link
                                    // check does not depend on this callback.
                                    UIManager::Instance()->EndLoad();
                                    if (!success) SignOut(kind);
                                }));
}

void LoginManager::CheckID()
{
    // Uses the kind that the service reports, as the stored one does not change until OnSyncID.
    SendSocialIDs(Packet::LINK_CHECK, _authSocialType, [this](const Reply& reply) { OnCheckID(reply); });
}

void LoginManager::OnCheckID(const Reply& reply)
{
    // A link that exists already is sent again, so that OnSyncID gets the account's data and
    // stores it. A link to another account changes nothing yet and leaves the choice to the popup,
    // and other codes end the attempt.
    if (reply.Ok() || reply.ret == LINKED_HERE)
        SendSocialIDs(Packet::LINK_ACCOUNT, _authSocialType, [this](const Reply& link) { OnSyncID(link); });
    else if (reply.ret == LINKED_ELSEWHERE)
        AccountSyncPopup::Create(_authSocialType, ReadLinkedAccount(reply));
    else
        SignOut(_authSocialType);
}

void LoginManager::OnSyncID(const Reply& reply)
{
    if (!reply.Ok()) return SignOut(_authSocialType);

    // Read in full before anything is stored: it throws on an empty id, and the old identity then
    // stays whole.
    const auto account = ReadLinkedAccount(reply);
    SetUserID(account.userID);
    SetNickName(account.userName);
    UserData::Instance().SetProfileID(account.pictureID);
    SetSocialType(_authSocialType);
    // Taken out before the call, so it runs once at most. The popup's path does not come through
    // here and never calls it.
    if (const SignResult onResult = std::exchange(onSignResult, {})) onResult(true, {});
}

void LoginManager::SignOut(SocialTypeID kind)
{
    // Both are dropped before the services are told, so a state event caused by the sign-out
    // cannot start a link check.
    onSignIn = {};
    onSignResult = {};
    // ProviderOf knows only these two, and would take another kind for Facebook.
    if (kind == SocialTypeID::GOOGLE || kind == SocialTypeID::FACEBOOK)
        Platform::Identity().SignOutOfProvider(ProviderOf(kind));
    // The next SocialSignIn then activates the games service again.
    if (kind == SocialTypeID::GOOGLE) bInitGames = false;
    Platform::Identity().SignOut();
}

void LoginManager::LogOut(SocialTypeID kind, const SignResult& onResult)
{
    SignOut(kind);
    // Reports success without waiting for the services or asking them for a result.
    if (onResult) onResult(true, {});
}

} // namespace tw
