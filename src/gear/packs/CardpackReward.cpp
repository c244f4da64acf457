/*
 * Turns the server's reply to a pack opening into owned cards and returns the same reply for
 * display. Take stores the new currency totals and the pack's index first, then grants the one
 * list that sortID selects, then the bonus card. Goods and CardCount only read the result and can
 * be called freely afterwards.
 */
#include "gear/packs/CardpackReward.h"

#include "foundation/ExtensionMethods.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"

namespace tw {

namespace {

// Shuffles the caller's own vector, so the pack that Take returns lists its cards in the order
// they were granted.
template <class Card>
void ShuffleAndGrant(std::vector<Card>& cards, void (Inventory::*grant)(const Card&))
{
    cards = MixList(std::move(cards));
    for (const Card& card : cards) (Inventory::Instance().*grant)(card);
}

} // namespace

CardpackReward CardpackReward::Take(const Json& reply, uint64_t cardpackIDX)
{
    auto pack = reply.As<CardpackReward>();
    UserData::Instance().SetGameInfo(reply.As<UserData::GameInfo>(), UserData::GameInfoID::CURRENCY);
    Inventory::Instance().SaveLastCardpack(cardpackIDX);

    if (pack.sortID == SortID::ROD) ShuffleAndGrant(pack.rodData, &Inventory::MakeRod);
    if (pack.sortID == SortID::LINE) ShuffleAndGrant(pack.lineData, &Inventory::MakeLine);
    if (pack.sortID == SortID::BAIT) ShuffleAndGrant(pack.baitData, &Inventory::MakeBait);
    if (pack.HasBonus()) Inventory::Instance().MakeBait(pack.bonusCard);
    return pack;
}

std::optional<RewardItemData> CardpackReward::Goods() const
{
    // Gold wins: 50 gold with 3 jewels returns the gold alone.
    if (getGold > 0) return RewardItemData{SortID::GOLD, 0, getGold};
    if (getJewel > 0) return RewardItemData{SortID::JEWEL, 0, getJewel};
    return std::nullopt;
}

int CardpackReward::CardCount() const
{
    switch (sortID) {
    case SortID::ROD: return int(rodData.size());
    case SortID::LINE: return int(lineData.size());
    case SortID::BAIT: return int(baitData.size());
    default: return 0;
    }
}

} // namespace tw
