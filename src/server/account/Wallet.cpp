/*
 * Holds an account's counted things and changes them. Credit and Charge read a holding, work out
 * the new amount and write it through SetHolding, which caps it. Energy is stored as points and a
 * due time, and CurrentEnergy works out what has regenerated since. Credited experience can raise
 * the level, which refills the energy.
 */
#include "server/account/Wallet.h"

#include "server/Balance.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

// The game reads energy as 16 bits, and some replies' other totals as 32.
constexpr int64_t MAX_ENERGY = 9999;
constexpr int64_t MAX_HOLDING = 999'999'999;

struct Wallet {
    static constexpr std::string_view SECTION = "wallet";

    int64_t gold = 0;
    int64_t jewels = 0;
    int64_t rivalCoins = 0;
    int64_t xp = 0;
    // Sized up front, since Stock and Totals index it with at().
    std::vector<int64_t> items = std::vector<int64_t>(EXP_ITEM_COUNT);
    int32_t energy = 0;
    // 0 while the clock is stopped.
    int64_t energyDue = 0;
    // Starts at 1, so an account that reaches level 4 unpaid has 3 rewards waiting.
    int paidLevel = 1;

    TW_JSON_FIELDS(gold, jewels, rivalCoins, xp, items, energy, energyDue, paidLevel)
};

// Gives a reference to write through. Energy is left out, because its stored points are out of
// date until regenerated.
int64_t& Stock(Account& account, SortID kind)
{
    auto& wallet = account.State<Wallet>();
    if (IsExpItem(kind)) return wallet.items.at(static_cast<size_t>(ToExpItemType(kind)));
    switch (kind) {
    case SortID::GOLD: return wallet.gold;
    case SortID::JEWEL: return wallet.jewels;
    case SortID::RP: return wallet.rivalCoins;
    case SortID::XP: return wallet.xp;
    default: throw std::invalid_argument(fmt::format("kind {} is not counted in a wallet", static_cast<int>(kind)));
    }
}

int32_t EnergyCap(const Account& account)
{
    return Balance::EnergyCap(account.profile.level);
}

/// Keeps a running clock's phase, starts a stopped one below the cap, and stops it at the cap.
void SetEnergy(Account& account, int64_t points)
{
    // Read before the wallet changes, because the due time is worked out from the stored points.
    int64_t due = CurrentEnergy(account).dueTime;
    if (due == 0) due = account.world.now + Balance::ENERGY_CHARGE_SECONDS * SECOND_MS;
    auto& wallet = account.State<Wallet>();
    wallet.energy = static_cast<int32_t>(std::min(points, MAX_ENERGY));
    // Points above the cap are kept. With a cap of 30, going from 35 to 31 leaves the clock
    // stopped, and going on to 29 starts it with a full interval.
    wallet.energyDue = points >= EnergyCap(account) ? 0 : due;
}

void SetHolding(Account& account, SortID kind, int64_t amount)
{
    if (kind == SortID::ENERGY)
        SetEnergy(account, amount);
    else
        Stock(account, kind) = std::min(amount, MAX_HOLDING);
}

void RaiseLevel(Account& account)
{
    int64_t& xp = Stock(account, SortID::XP);
    int& level = account.profile.level;
    while (level < Balance::MAX_LEVEL && xp >= Balance::LevelXp(level)) {
        // Taken before the level rises, because regeneration uses the cap of the current level.
        const int32_t energy = CurrentEnergy(account).points;
        // Takes the old level's price, then steps up. If levels 1 and 2 cost 100 and 150, then 270
        // experience at level 1 ends as 20 at level 3.
        xp -= Balance::LevelXp(level++);
        SetEnergy(account, std::max(energy, EnergyCap(account)));
    }
    // Matters at MAX_LEVEL, where the loop stops and experience would otherwise pile up.
    xp = std::min(xp, Balance::LevelXp(level));
}

} // namespace

int64_t Holding(Account& account, SortID kind)
{
    return kind == SortID::ENERGY ? CurrentEnergy(account).points : Stock(account, kind);
}

void Credit(Account& account, SortID kind, int64_t amount)
{
    if (amount < 0) throw std::invalid_argument("a credit cannot be negative");
    SetHolding(account, kind, Holding(account, kind) + amount);
    if (kind == SortID::XP) RaiseLevel(account);
}

void Charge(Account& account, SortID kind, int64_t amount, int codeIfShort)
{
    // Both checks come before the write, so a refused charge changes nothing.
    Require(amount >= 0);
    Require(amount <= Holding(account, kind), codeIfShort);
    SetHolding(account, kind, Holding(account, kind) - amount);
}

Rules::Energy CurrentEnergy(Account& account)
{
    // The result is not stored here; SetEnergy does that when the points change.
    const auto& wallet = account.State<Wallet>();
    return Rules::RegenerateEnergy({wallet.energy, wallet.energyDue}, EnergyCap(account),
                                   Balance::ENERGY_CHARGE_SECONDS, account.world.now);
}

Json Totals(Account& account)
{
    const auto& wallet = account.State<Wallet>();
    const Rules::Energy energy = CurrentEnergy(account);
    Json totals{{"userGold", wallet.gold},
                {"userJewel", wallet.jewels},
                {"userRP", wallet.rivalCoins},
                {"energy", energy.points},
                {"energyTime", energy.dueTime},
                {"userLV", account.profile.level},
                {"userNextEXP", Balance::LevelXp(account.profile.level)},
                {"userEXP", wallet.xp},
                {"chargeEnergyMax", EnergyCap(account)},
                {"levelupReward", UnpaidLevels(account)}};
    for (size_t item = 0; item < ITEM_KEYS.size(); ++item) totals[ITEM_KEYS[item]] = wallet.items.at(item);
    return totals;
}

int UnpaidLevels(Account& account)
{
    return account.profile.level - account.State<Wallet>().paidLevel;
}

void MarkLevelsPaid(Account& account)
{
    account.State<Wallet>().paidLevel = account.profile.level;
}

} // namespace tw::server
