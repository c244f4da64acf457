/*
 * Shows the account's totals and changes its profile: language, picture and nickname.
 * ProfileRoutes ties each packet to one handler, and the handlers do not depend on each other. The
 * setters answer with an empty reply, and a nickname has two codes of its own for being refused.
 */
#include "core/text/LocalizationCsv.h"
#include "core/text/Nickname.h"
#include "server/account/NewAccount.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr int NAME_TAKEN = 2;
constexpr int NAME_NOT_ALLOWED = 3;

// Adds the server's clock to the totals.
Json SyncEnergy(Account& account, const Request&)
{
    Json reply = Totals(account);
    reply["serverTime"] = account.world.now;
    return reply;
}

Json SetLanguage(Account& account, const Request& request)
{
    account.profile.language = request.Get<std::string>("languageCode");
    Require(IsLanguageCode(account.profile.language));
    return {};
}

Json SetPicture(Account& account, const Request& request)
{
    account.profile.pictureID = request.Get<uint8_t>("pictureID");
    Require(request.Get<int32_t>("profileType") == 0 && account.profile.pictureID < AnglerCard::PICTURES);
    return {};
}

Json SetNickname(Account& account, const Request& request)
{
    const auto name = request.Get<std::string>("userName");
    const size_t length = CountCharacters(name);
    // CheckNick must give back an empty result for the name to pass. These rules come first, so a
    // name that breaks them gets NAME_NOT_ALLOWED even when it is also taken.
    Require(length >= MIN_NICK_LENGTH && length <= MAX_NICK_LENGTH && HasOnlyNickLetters(name) &&
                CheckNick(name).empty(),
            NAME_NOT_ALLOWED);
    Require(!IsNameTaken(account.world, name, account.id), NAME_TAKEN);
    account.profile.name = name;
    return {};
}

} // namespace

Routes ProfileRoutes()
{
    return {{Packet::ENERGY_SYNC, SyncEnergy},
            {Packet::SET_LANGUAGE, SetLanguage},
            {Packet::SET_PROFILE, SetPicture},
            {Packet::SET_NICKNAME, SetNickname}};
}

} // namespace tw::server
