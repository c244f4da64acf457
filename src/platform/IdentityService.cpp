/*
 * Runs a two-step sign-in over accounts kept in a local store. SignInToProvider hands an
 * AccountChoice to the presenter, and the chosen name goes to GrantToken, which makes the account
 * if it is new and records a fresh token in `grants`. SignIn compares that token, writes the
 * account into `session`, and LoadUser rebuilds `user` from the stored ids. Answers and state
 * events are posted, so they arrive from Platform::Pump and not inside the call. `session` says
 * who is signed in, while the accounts' names, ids and credentials are in `store`.
 */
#include "platform/IdentityService.h"

#include "core/Strings.h"
#include "platform/Platform.h"
#include "platform/PlatformError.h"
#include "platform/PreferenceStore.h"
#include "platform/ProtectedStore.h"
#include "platform/local/SecureRandom.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace tw {

namespace {
// The provider's enum number is part of the stored key: the first GOOGLE account is
// "identity/2/name/0". Reordering IdentityProvider would therefore cut off stored accounts.
std::string NameKey(IdentityProvider provider, size_t index)
{
    return fmt::format("identity/{}/name/{}", static_cast<int>(provider), index);
}

/// Where the id is kept under which `issuer` knows that account of the provider.
std::string IdKey(IdentityProvider provider, std::string_view account, IdentityProvider issuer)
{
    // The account comes last because it is free text: a slash in it cannot be confused with the
    // two numbers before it.
    return fmt::format("identity/{}/id/{}/{}", static_cast<int>(provider), static_cast<int>(issuer), account);
}

std::string CredentialKey(IdentityProvider provider, std::string_view account)
{
    return fmt::format("identity/{}/credential/{}", static_cast<int>(provider), account);
}

constexpr std::array PROVIDERS{IdentityProvider::APPLE, IdentityProvider::GOOGLE, IdentityProvider::FACEBOOK};

std::string HmacHex(std::string_view key, std::string_view text)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length))
        throw PlatformError("a sign-in token could not be made");
    // SHA-256 fills 32 bytes, which make 64 hex digits. The rest of `digest` is spare room and
    // must stay out of the text.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}
} // namespace

AccountChoice::AccountChoice(IdentityProvider provider, std::vector<std::string> accounts, Answer answer)
    : provider(provider), accounts(std::move(accounts)), answer(std::move(answer))
{}

void AccountChoice::Choose(std::string_view name)
{
    name = Trim(name);
    Give(name.empty() ? std::nullopt : std::optional<std::string>(name));
}

void AccountChoice::Cancel()
{
    Give(std::nullopt);
}

void AccountChoice::Give(std::optional<std::string> name)
{
    // The exchange empties `answer`, so a later Choose, Cancel or the destructor finds nothing
    // left to call. The posted action owns both the answer and the name, and so may outlive this
    // object.
    if (answer) Platform::Post([answer = std::exchange(answer, {}), name = std::move(name)] { answer(name); });
}

// `credentials` works on `*store`, so `store` has to be declared before it in the class: it is
// then built first and destroyed last.
IdentityService::IdentityService(PreferenceStore& session, const std::filesystem::path& folder, std::string_view scope)
    : session(session), store(std::make_unique<PreferenceStore>(folder / "identity.db")),
      credentials(std::make_unique<ProtectedStore>(*store, folder / "identity.key")), scope(scope),
      userProviderKey(fmt::format("identity/user/{}/provider", scope)),
      userAccountKey(fmt::format("identity/user/{}/account", scope))
{
    // This goes before LoadUser, which looks up the ids in `store` and not in `session`.
    TakeAccountsFrom(session);
    LoadUser();
}

IdentityService::~IdentityService() = default;

// Earlier versions kept the accounts with the device's data.
void IdentityService::TakeAccountsFrom(const PreferenceStore& old)
{
    bool taken = false;
    for (const auto provider : PROVIDERS) {
        // One account in `store` is enough to skip the provider, so ids already there are not
        // overwritten at a later start.
        if (store->HasKey(NameKey(provider, 0))) continue;
        for (size_t index = 0; old.HasKey(NameKey(provider, index)); ++index) {
            const std::string account = old.GetString(NameKey(provider, index));
            store->SetString(NameKey(provider, index), account);
            for (const auto issuer : {IdentityProvider::OWN, provider})
                store->SetString(IdKey(provider, account, issuer), old.GetString(IdKey(provider, account, issuer)));
            taken = true;
        }
    }
    if (taken) store->Save();
}

std::optional<std::string> IdentityService::IdToken(IdentityProvider provider)
{
    if (!user || static_cast<IdentityProvider>(session.GetInt(userProviderKey)) != provider) return std::nullopt;
    const std::string key = CredentialKey(provider, session.GetString(userAccountKey));
    auto credential = credentials->Get(key);
    // An account copied by TakeAccountsFrom has ids but no credential yet. The new one is saved at
    // once, because another credential would give another text for the same account.
    if (!credential) {
        credential = NewUniqueId() + NewUniqueId();
        credentials->Set(key, *credential);
        store->Save();
    }
    // The credential is the HMAC key and the scope is part of the message, so two scopes get
    // different texts from one credential.
    return HmacHex(*credential, "sign-in for " + scope);
}

void IdentityService::CheckDependencies(std::function<void(bool)> onDone)
{
    // `available` is read when the action runs, so a SetAvailable made after this call still
    // counts.
    Platform::Post([this, onDone = std::move(onDone)] { onDone(available); });
}

void IdentityService::SetStateListener(std::function<void()> listener)
{
    stateListener = std::move(listener);
    RaiseStateEvent();
}

void IdentityService::SignInToProvider(IdentityProvider provider,
                                       std::function<void(std::optional<std::string>)> onDone)
{
    auto answer = [this, provider, onDone = std::move(onDone)](const std::optional<std::string>& name) {
        onDone(name ? std::optional(GrantToken(provider, *name)) : std::nullopt);
    };
    auto choice = std::make_shared<AccountChoice>(provider, AccountsOf(provider), std::move(answer));
    Platform::Post([this, choice = std::move(choice)] {
        // Without a presenter the choice is let go of together with this action. Its destructor
        // then cancels, so `onDone` still hears, with no token.
        if (presenter) presenter(choice);
    });
}

void IdentityService::SignOutOfProvider(IdentityProvider provider)
{
    // A SignIn with the withdrawn token now fails, even one already posted. The current user stays
    // signed in.
    grants.erase(provider);
}

void IdentityService::SignIn(IdentityProvider provider, std::string_view token, std::function<void(bool)> onDone)
{
    // The token is copied because the caller's text may be gone by the time the action runs. The
    // grant is looked up then too, so the latest one decides.
    Platform::Post([this, provider, token = std::string(token), onDone = std::move(onDone)] {
        const auto grant = grants.find(provider);
        const bool success = available && grant != grants.end() && grant->second.token == token;
        if (success) {
            session.SetInt(userProviderKey, static_cast<int>(provider));
            session.SetString(userAccountKey, grant->second.account);
            LoadUser();
            RaiseStateEvent();
        }
        onDone(success);
    });
}

void IdentityService::SignOut()
{
    if (!user) return;
    // Only the note of who is signed in goes. The account stays in `store`, so signing in to it
    // again brings back the same ids.
    session.DeleteKey(userProviderKey);
    session.DeleteKey(userAccountKey);
    user = nullptr;
    RaiseStateEvent();
}

// Counts up from 0 and stops at the first missing index, so names must be stored without gaps. The
// size of the result is also the next free index.
std::vector<std::string> IdentityService::AccountsOf(IdentityProvider provider) const
{
    std::vector<std::string> names;
    while (store->HasKey(NameKey(provider, names.size())))
        names.push_back(store->GetString(NameKey(provider, names.size())));
    return names;
}

std::string IdentityService::GrantToken(IdentityProvider provider, const std::string& account)
{
    // The id issued by the provider itself tells whether the account exists. For a new name, with
    // indexes 0 and 1 taken, AccountsOf has size 2 and the name goes to index 2.
    if (!store->HasKey(IdKey(provider, account, provider))) {
        store->SetString(NameKey(provider, AccountsOf(provider).size()), account);
        for (const auto issuer : {IdentityProvider::OWN, provider})
            store->SetString(IdKey(provider, account, issuer), NewUniqueId());
        credentials->Set(CredentialKey(provider, account), NewUniqueId() + NewUniqueId());
        store->Save();
    }
    // This replaces the provider's earlier grant, whose token SignIn refuses from now on.
    grants[provider] = {NewUniqueId(), account};
    return grants[provider].token;
}

void IdentityService::LoadUser()
{
    if (!session.HasKey(userAccountKey)) return;
    const auto provider = static_cast<IdentityProvider>(session.GetInt(userProviderKey));
    const std::string account = session.GetString(userAccountKey);
    IdentityUser loaded;
    for (const auto issuer : {IdentityProvider::OWN, provider})
        loaded.entries.push_back({issuer, store->GetString(IdKey(provider, account, issuer))});
    // A new object is made instead of changing the old one, so whoever still holds the earlier
    // pointer keeps seeing the earlier user.
    user = std::make_shared<const IdentityUser>(std::move(loaded));
}

void IdentityService::RaiseStateEvent()
{
    // Changes within one frame make one event, so the listener never hears of the same user twice.
    if (std::exchange(stateEventDue, true)) return;
    Platform::Post([this] {
        // Cleared before the listener runs, so that a change made by the listener posts an event
        // of its own.
        stateEventDue = false;
        // The listener is called through a copy, so it may replace itself with SetStateListener
        // while it runs.
        if (const auto listener = stateListener) listener();
    });
}

} // namespace tw
