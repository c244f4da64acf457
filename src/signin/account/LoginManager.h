#pragma once

#include "core/kinds/SocialTypeID.h"
#include "foundation/Singleton.h"
#include "net/Reply.h"

#include <optional>

namespace tw {

struct IdentityUser;

/// Knows which account this device plays, logs it in, and links it to a provider's account.
class LoginManager : public SingletonBehaviour<LoginManager> {
public:
    using SignResult = std::function<void(bool success, const std::string& message)>;

    // The account's identity, kept in the preferences

    /// NO_USER_ID until a login has made an account.
    static std::string UserID();
    static void SetUserID(std::string_view userID);
    static SocialTypeID SocialType();
    static void SetSocialType(SocialTypeID kind);
    static std::string NickName();
    static void SetNickName(std::string_view nickName);

    /// The secret by which the server knows this device for the account, kept in the protected store under the user id.
    /// Empty until a login has given one.
    static std::string DeviceKey();

    /// Deletes every preference. With `initAccount` the device is a new guest; without, it keeps the identity.
    static void ClearUserAccountData(bool initAccount);

    // The login

    /// The title's login, with the syncs that follow it. Whatever stops it shows a box or starts the boot again.
    void ServerLogin();
    bool LoginDone() const { return loginDone; }

    /// The login request alone, which also tells the server's time and the next daily reset.
    void SendGameLogin(ReplyHandler onEnd);

    /// The id under which that provider knows the signed-in user, and the identity service's own id for them. Nothing
    /// until the service has reported a user; "-1" for a guest, and where there is no such id.
    std::optional<std::string> GetSocialID(SocialTypeID kind) const;
    std::optional<std::string> GetSocialIDX(SocialTypeID kind) const;

    /// What proves to the server that the player holds the signed-in account of that kind. Nothing for a guest, and
    /// while nobody is signed in with that kind.
    static std::optional<std::string> SocialToken(SocialTypeID kind);

    // The services

    /// Signs in to the games service.
    void SocialSignIn(SignResult onResult);

    /// These link the game account to an account that the player chooses. Show the loading indicator first; they close
    /// it. `onResult` runs only when the link has been made.
    void SignInGoogle(SignResult onResult);
    void SignInFaceBook(SignResult onResult);

    /// Signs out of the provider and the identity service, and drops a link attempt.
    void SignOut(SocialTypeID kind);
    void LogOut(SocialTypeID kind, const SignResult& onResult = {});

    /// Wipes the device to a new guest, says so, and returns to the title.
    static void FinishLogout();

private:
    struct ProviderIDs {
        std::string AppleID{NO_USER_ID};
        std::string GoogleID{NO_USER_ID};
        std::string FacebookID{NO_USER_ID};
        std::string AuthID{NO_USER_ID};
    };

    void Awake() override;
    void OnDestroy() override;

    void CheckSocialType();
    void CheckAccount();
    void OnCheckLogin(const Reply& reply);
    void OnLogin(const Reply& reply);
    void SyncGame();
    void OnLoginProcessEnd();
    void SendSocialIDs(Endpoint endpoint, SocialTypeID kind, ReplyHandler onReply);
    void OnSignInLost();

    void InitializeAuth();
    void ActivateGames();
    void AuthStateChanged();
    void ReadProviders(const IdentityUser& signedIn);
    void SignInWith(SocialTypeID kind, SignResult onResult);
    void OnProviderToken(SocialTypeID kind, const std::optional<std::string>& token);
    void CheckID();
    void OnCheckID(const Reply& reply);
    void OnSyncID(const Reply& reply);

    bool loginDone = false;
    std::optional<ProviderIDs> providerIDs;

    Action onSignIn;
    SignResult onSignResult;

    /// The kind of the user whom the identity service reports.
    SocialTypeID _authSocialType = SocialTypeID::GUEST;
    bool bInitGames = false;

    /// Whether the identity service has passed its dependency check.
    bool authReady = false;
    std::shared_ptr<const IdentityUser> user;
};

} // namespace tw
