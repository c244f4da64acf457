#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class PreferenceStore;
class ProtectedStore;

/// Who vouches for an entry of a user. OWN is the identity service itself.
enum class IdentityProvider { OWN, APPLE, GOOGLE, FACEBOOK };

struct IdentityUser {
    struct Entry {
        IdentityProvider provider = IdentityProvider::OWN;
        std::string userId;
    };

    std::vector<Entry> entries;
};

/// The question that the account chooser puts to the player. The first answer counts; letting go of it cancels.
class AccountChoice {
public:
    using Answer = std::function<void(std::optional<std::string> name)>;

    AccountChoice(IdentityProvider provider, std::vector<std::string> accounts, Answer answer);
    AccountChoice(const AccountChoice&) = delete;
    AccountChoice& operator=(const AccountChoice&) = delete;
    ~AccountChoice() { Cancel(); }

    IdentityProvider Provider() const { return provider; }

    /// The names of this provider's accounts on the device, oldest first.
    const std::vector<std::string>& Accounts() const { return accounts; }

    /// A name that is not among the accounts makes a new one. A blank name cancels.
    void Choose(std::string_view name);
    void Cancel();

private:
    void Give(std::optional<std::string> name);

    IdentityProvider provider;
    std::vector<std::string> accounts;
    Answer answer;
};

/// Stands in for an identity service and its providers' sign-in clients, with accounts that exist on this device alone
/// and have no passwords. The signed-in user is remembered between starts.
///
/// A sign-in has two steps: SignInToProvider gives a token, and SignIn turns it into the current user.
///
/// The providers' accounts are kept apart from the device's own data, in `identity.db` of the folder, as a provider
/// would keep them on its side: a device that loses its data can sign in to them again. Each account has a secret
/// credential, from which IdToken derives what the game server is shown.
class IdentityService {
public:
    using Presenter = std::function<void(std::shared_ptr<AccountChoice>)>;

    /// The signed-in user is kept in `session`. Each `scope` has one of its own, so that signing out on one server
    /// locks nobody out of another. Throws PlatformError when the folder cannot be written.
    IdentityService(PreferenceStore& session, const std::filesystem::path& folder, std::string_view scope = {});
    ~IdentityService();

    /// Who shows the account chooser. Without one, every provider sign-in is cancelled.
    void SetPresenter(Presenter value) { presenter = std::move(value); }

    /// While unavailable, the dependency check and SignIn fail.
    void SetAvailable(bool value) { available = value; }

    void CheckDependencies(std::function<void(bool available)> onDone);

    /// The listener hears once of the present state, and then of every change of the current user.
    void SetStateListener(std::function<void()> listener);

    /// Null when nobody is signed in. The pointer stays the same for as long as the user does.
    std::shared_ptr<const IdentityUser> CurrentUser() const { return user; }

    /// What proves to the game server that the player holds the signed-in user's account of that provider: the same
    /// text at every sign-in to that account, a different one for each scope, and one that nobody else can work out.
    /// Nothing when nobody is signed in with that provider.
    std::optional<std::string> IdToken(IdentityProvider provider);

    /// Lets the player choose an account. Gives a token, or nothing when the player cancels.
    void SignInToProvider(IdentityProvider provider, std::function<void(std::optional<std::string> token)> onDone);

    /// Withdraws the provider's token.
    void SignOutOfProvider(IdentityProvider provider);

    /// Fails for any token but the one that the provider gave last. On success the state event follows `onDone`.
    void SignIn(IdentityProvider provider, std::string_view token, std::function<void(bool success)> onDone);

    void SignOut();

private:
    struct Grant {
        std::string token;
        std::string account;
    };

    std::vector<std::string> AccountsOf(IdentityProvider provider) const;
    std::string GrantToken(IdentityProvider provider, const std::string& account);
    void LoadUser();
    void RaiseStateEvent();
    void TakeAccountsFrom(const PreferenceStore& old);

    PreferenceStore& session;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<ProtectedStore> credentials;
    std::string scope;
    std::string userProviderKey;
    std::string userAccountKey;
    Presenter presenter;
    std::function<void()> stateListener;
    std::shared_ptr<const IdentityUser> user;
    std::map<IdentityProvider, Grant> grants;
    bool available = true;
    bool stateEventDue = false;
};

} // namespace tw
