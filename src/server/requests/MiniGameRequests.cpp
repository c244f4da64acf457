/*
 * Pays the gold won in a mini-game and tells the game when each slot can be played again.
 * ClaimGold handles the one packet and lets PayGame check and pay, unless the request only reads
 * the times. The times are kept in the account's MiniGame state.
 */
#include "core/rules/RecyclingRules.h"
#include "server/Balance.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

/// The only refusal that lets the player leave the reward popup.
constexpr int NOT_PAYABLE = 2;
// Slot 0 pays nothing and starts no wait; the reply then only shows the gold and the times.
constexpr int32_t READ_ONLY_SLOT = 0;

struct MiniGame {
    static constexpr std::string_view SECTION = "mini-game";

    // One time per slot, from which it pays again. They start at 0, which leaves a new slot free
    // at once.
    std::vector<int64_t> freeTimes = std::vector<int64_t>(Rules::RECYCLING_SLOTS);

    TW_JSON_FIELDS(freeTimes)
};

void PayGame(Account& account, int32_t slot, int32_t gold)
{
    // Slots count from 1 and the vector from 0, so slot 3 uses entry 2. The range is checked
    // before it is used as an index.
    Require(slot >= 1 && slot <= Rules::RECYCLING_SLOTS && Rules::IsRecyclingGold(gold), NOT_PAYABLE);
    int64_t& freeTime = account.State<MiniGame>().freeTimes.at(static_cast<size_t>(slot - 1));
    Require(freeTime <= account.world.now, NOT_PAYABLE);
    Credit(account, SortID::GOLD, gold);

    // A guide may be played any number of times, and needs a free slot each time.
    const bool staysFree = slot == Rules::RECYCLING_SLOTS && account.State<Tutorial>().IsPlaying();
    if (!staysFree) freeTime = account.world.now + Balance::MINIGAME_COOLDOWN_MS;
}

Json ClaimGold(Account& account, const Request& request)
{
    const auto slot = request.Get<int32_t>("getIDX");
    const int32_t gold = slot == READ_ONLY_SLOT ? 0 : request.Get<int32_t>("getGold");
    if (slot != READ_ONLY_SLOT) PayGame(account, slot, gold);

    const auto& times = account.State<MiniGame>().freeTimes;
    return {{"userGold", Holding(account, SortID::GOLD)},
            {"getGold", gold},
            {"SlotAbleTime1", times.at(0)},
            {"SlotAbleTime2", times.at(1)},
            {"SlotAbleTime3", times.at(2)}};
}

} // namespace

Routes MiniGameRoutes()
{
    return {{Packet::MINIGAME_REWARD, ClaimGold}};
}

} // namespace tw::server
