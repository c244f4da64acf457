#include "server/Balance.h"
#include "server/Settings.h"
#include "server/account/Grants.h"
#include "server/account/NewAccount.h"
#include "server/account/Perks.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"
#include "server/storage/Database.h"

namespace tw::server {

namespace {

/// Wipes the device to a new guest.
constexpr int UNKNOWN_ACCOUNT = 2;
constexpr int LINKED_TO_ANOTHER = 2;
constexpr int LINKED_TO_THIS = 3;

/// A provider's account as a request names it.
struct Identity {
    SocialTypeID type;
    std::string id;

    explicit Identity(const Request& request)
        : type(request.Get<SocialTypeID>("socialType")), id(request.Label("socialID"))
    {}

    bool IsValid() const
    {
        return type >= SocialTypeID::APPLE && type <= SocialTypeID::FACEBOOK && !id.empty() && id != NO_USER_ID;
    }

    std::optional<int64_t> FindAccount(World& world) const
    {
        return world.database.FindInteger(
            "SELECT id FROM accounts WHERE social_type = ? AND social_id = ? AND social_type != 0",
            {static_cast<int64_t>(type), id});
    }
};

bool MayLogIn(const Profile& profile, const Request& request)
{
    const Identity identity(request);
    if (profile.socialType == SocialTypeID::GUEST) return true;
    // A device that quit before it heard that its link succeeded still comes as a guest.
    if (identity.type == SocialTypeID::GUEST) return request.Device() == profile.device;
    return identity.type == profile.socialType && identity.id == profile.socialID;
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
    Require(MayLogIn(profile, request));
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
