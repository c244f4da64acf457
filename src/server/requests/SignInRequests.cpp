#include "server/Balance.h"
#include "server/Settings.h"
#include "server/account/DeviceKeys.h"
#include "server/account/Grants.h"
#include "server/account/NewAccount.h"
#include "server/account/Perks.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"
#include "server/storage/Database.h"

namespace tw::server {

namespace {

/// Both wipe the device to a new guest: the account is unknown, or this device cannot show that it is the account's.
constexpr int UNKNOWN_ACCOUNT = 2;
constexpr int UNPROVEN_LINK = 3;
constexpr int LINKED_TO_ANOTHER = 2;
constexpr int LINKED_TO_THIS = 3;

/// A provider's account as a request names it, with the token that the sign-in gave. The token alone proves it.
struct Identity {
    SocialTypeID type;
    std::string id;
    std::string token;

    explicit Identity(const Request& request)
        : type(request.Get<SocialTypeID>("socialType")), id(request.Label("socialID")),
          token(request.Label("socialToken"))
    {}

    bool IsValid() const
    {
        return type >= SocialTypeID::APPLE && type <= SocialTypeID::FACEBOOK && !id.empty() && id != NO_USER_ID &&
               !token.empty();
    }

    bool Proves(const Profile& profile) const
    {
        return IsValid() && profile.socialType == type && !profile.socialKey.empty() &&
               profile.socialKey == HashOf(token);
    }

    std::optional<int64_t> FindAccount(World& world) const
    {
        return world.database.FindInteger("SELECT id FROM accounts WHERE social_type = ? AND social_key = ?",
                                          {static_cast<int64_t>(type), HashOf(token)});
    }
};

/// The key that the login gives the device, or nothing when the device holds the account's key already. An account
/// from before keys gets one at its next login from the device it is on; a linked account moves to a device that
/// holds its provider's token; and nothing else moves an account.
std::optional<std::string> AdmitDevice(Profile& profile, const Request& request, bool isNew)
{
    const Identity identity(request);
    const bool holdsKey = !profile.deviceKey.empty() && profile.deviceKey == HashOf(request.Label("deviceKey"));
    const bool isFromBeforeKeys =
        profile.deviceKey.empty() && (profile.device.empty() || profile.device == request.Device());
    if (!isNew && !holdsKey && !isFromBeforeKeys && !identity.Proves(profile))
        throw Refusal(profile.socialType == SocialTypeID::GUEST ? UNKNOWN_ACCOUNT : UNPROVEN_LINK);

    // A link made before tokens is bound to the token that its own device shows with the same provider's id.
    if (profile.socialType != SocialTypeID::GUEST && profile.socialKey.empty() && identity.IsValid() &&
        identity.type == profile.socialType && identity.id == profile.socialID)
        profile.socialKey = HashOf(identity.token);

    if (holdsKey) return std::nullopt;
    return IssueDeviceKey(profile);
}

/// Other players see it, so only a region's three letters are taken.
std::string CountryOf(const Request& request)
{
    const std::string code = request.Label("countryCode");
    const bool isRegion = code.size() == 3 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
    return isRegion ? code : "Unknown";
}

/// The guide after the purchase equips the line, so a purchase that never arrived is made good.
void MakeUpGuideLine(Account& account)
{
    auto& tutorial = account.State<Tutorial>();
    if (tutorial.step != Rules::GUIDE_AFTER_PURCHASE || tutorial.hasLine) return;
    OpenBoxes(account, {SortID::GUIDE_BOX_NORMAL, Rules::GUIDE_FISHERY, 1});
    tutorial.NoteLineBought();
}

Json IdentityKeys(const Profile& profile)
{
    return {{"userID", profile.userID}, {"userName", profile.name}, {"pictureID", profile.pictureID}};
}

Json LogIn(World& world, const Request& request)
{
    const bool isNew = request.UserID() == NO_USER_ID;
    Account account(world,
                    isNew ? CreateAccount(world) : Require(Account::Find(world, request.UserID()), UNKNOWN_ACCOUNT));
    Profile& profile = account.profile;
    const auto deviceKey = AdmitDevice(profile, request, isNew);
    profile.device = request.Device();
    profile.country = CountryOf(request);
    profile.loginTime = world.now;
    MakeUpGuideLine(account);

    Json reply{{"serverTime", world.now},
               {"dayInitTime", DAYS.NextReset(world.now)},
               {"profileType", 0},
               {"getData", int{std::exchange(profile.resync, false)}},
               {"adView", world.settings.adView},
               {"regionView", 1},
               {"guideStep", account.State<Tutorial>().step}};
    reply.Merge(IdentityKeys(profile));
    reply.Merge(Totals(account));
    reply.Merge(PerkKeys(account));
    if (deviceKey) reply["deviceKey"] = *deviceKey;
    account.Save();
    return reply;
}

Json CheckLink(Account& account, const Request& request)
{
    const Identity identity(request);
    Require(identity.IsValid());
    const auto owner = identity.FindAccount(account.world);
    if (!owner) return {};
    if (*owner == account.id) return WithCode(LINKED_TO_THIS);

    const Profile other = Account(account.world, *owner).profile;
    Json reply{{"ret", LINKED_TO_ANOTHER}, {"userLV", other.level}, {"lastPacketTime", other.loginTime}};
    reply.Merge(IdentityKeys(other));
    return reply;
}

Json Link(Account& account, const Request& request)
{
    const Identity identity(request);
    const auto owner = identity.FindAccount(account.world);
    Require(identity.IsValid() && (owner ? *owner == account.id : account.profile.socialType == SocialTypeID::GUEST));
    account.profile.socialType = identity.type;
    account.profile.socialID = identity.id;
    account.profile.socialKey = HashOf(identity.token);
    return IdentityKeys(account.profile);
}

Json Constants(Account&, const Request&)
{
    using namespace Balance;
    return {{"castingEnergy", CASTING_ENERGY},
            {"energyChargeTime", ENERGY_CHARGE_SECONDS},
            {"maxUpgradeLV", MAX_UPGRADE_LEVEL},
            {"freeBaitPackDailyLimit", FREE_PACKS_A_DAY},
            {"freeGachaNormalDailyLimit", FREE_BOXES_A_DAY},
            {"interstitialTimeTerm", INTERSTITIAL_SECONDS},
            {"battleVibrationTime", VIBRATION_MS},
            {"rivalRetryCost", RIVAL_RETRY_JEWELS},
            {"minigameAdRatio", MINIGAME_AD_PERCENT}};
}

Json Notices(Account& account, const Request&)
{
    std::vector<Notice> notices = account.world.settings.notices;
    std::erase_if(notices, [&](const Notice& notice) { return !IsInForce(notice, account.world.now); });
    return {{"serverNoticeData", notices}};
}

} // namespace

Routes SignInRoutes()
{
    return {{Packet::GAME_LOGIN, LogIn},
            {Packet::LINK_CHECK, CheckLink},
            {Packet::LINK_ACCOUNT, Link},
            {Packet::GAME_BASE_INFO, Constants},
            {Packet::SERVER_NOTICES, Notices}};
}

} // namespace tw::server
