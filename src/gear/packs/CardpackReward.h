#pragma once

#include "core/kinds/Rewards.h"
#include "player/gear/InvenRecords.h"

namespace tw {

/// What the server found in a card pack.
struct CardpackReward {
    int32_t getGold = 0;
    int32_t getJewel = 0;
    /// ROD, LINE or BAIT: which of the lists holds the cards.
    SortID sortID = SortID::NONE;
    std::vector<InvenRod> rodData;
    std::vector<InvenLine> lineData;
    std::vector<InvenBaitEx> baitData;
    InvenBaitEx bonusCard;
    TW_JSON_FIELDS(getGold, getJewel, sortID, rodData, lineData, baitData, bonusCard)

    /// Reads the reply to an opening, shuffles the cards, and gives them and the new totals to the player.
    static CardpackReward Take(const Json& reply, uint64_t cardpackIDX);

    /// The gold, or else the jewels.
    std::optional<RewardItemData> Goods() const;

    bool HasBonus() const { return bonusCard.BaitID != 0; }

    /// The rods, lines or baits, without the bonus card.
    int CardCount() const;
};

} // namespace tw
