/*
 * Creates a guest account: a row with a random id and an unused name goes in first, then the
 * starting state is filled in through the other account modules and saved.
 */
#include "server/account/NewAccount.h"

#include "core/Cipher.h"
#include "core/rules/GuideRules.h"
#include "server/Balance.h"
#include "server/Settings.h"
#include "server/account/Catches.h"
#include "server/account/Fisheries.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/contest/ComputerAnglers.h"
#include "server/storage/Database.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

constexpr size_t USER_ID_LENGTH = 20;
constexpr size_t NAME_NUMBERS = 1'000'000;

/// It names the account in every request and must not be guessed, so it comes from the secure source and never from
/// the seeded one.
std::string NewUserID()
{
    std::string id = Cipher::RandomKey() + Cipher::RandomKey();
    // Takes unsigned char because std::isalnum is undefined for negative values.
    std::erase_if(id, [](unsigned char letter) { return !std::isalnum(letter); });
    // substr gives a shorter id when fewer characters are left.
    return id.substr(0, USER_ID_LENGTH);
}

std::string FreeName(World& world)
{
    while (true) {
        std::string name = fmt::format("Angler{}", world.random.Below(NAME_NUMBERS));
        if (!IsNameTaken(world, name)) return name;
    }
}

} // namespace

int64_t CreateAccount(World& world)
{
    Account account(world, Account::Insert(world, NewUserID(), FreeName(world)));
    Credit(account, SortID::GOLD, Balance::STARTING_GOLD);
    Credit(account, SortID::JEWEL, Balance::STARTING_JEWELS);
    // A credit of the full cap leaves the energy clock stopped.
    Credit(account, SortID::ENERGY, Balance::EnergyCap(account.profile.level));
    OpenEarnedFisheries(account);
    // Otherwise the step stays GUIDE_NONE, and IsPlaying is false.
    if (world.settings.tutorial) account.State<Tutorial>().step = Rules::GUIDE_START;
    ForgetPaidCast(account);
    // Comes last so that the saved account includes the changes above.
    account.Save();
    return account.id;
}

bool IsNameTaken(World& world, std::string_view name, int64_t asker)
{
    // A computer's name needs no query. Leaving out the asker's row lets an account keep its own
    // name.
    return IsComputerName(name) ||
           world.database.FindInteger("SELECT id FROM accounts WHERE name = ? AND id != ?", {name, asker});
}

} // namespace tw::server
