/*
 * Turns the flat product row of a store reply into a ProductItem with four reward slots, and reads
 * a slot's first value as a bait id or a fishery id according to its kind.
 */
#include "player/store/ProductItem.h"

#include "data/GameManager.h"

namespace tw {

uint16_t ProductReward::BaitID() const
{
    return IsCardPack(SID()) && !IsBannerBait() ? 0 : ItemID();
}

uint16_t ProductReward::FisheryID() const
{
    if (!IsBannerBait()) return ItemID();
    // The pack of one bait holds a bait id in its first value, so the fishery has to be looked up.
    const ServerBaitData* bait = GameManager::ServerGD().GetBaitDataByID(ItemID());
    return bait ? bait->FisheryID : 0;
}

std::shared_ptr<ProductItem> ProductData::Converted() const
{
    return std::make_shared<ProductItem>(ProductItem{
        .productID = productID,
        .TabID = TabID,
        .rewardList = {{{A_SortID, A_Value_1, A_Value_2},
                        {B_SortID, B_Value_1, B_Value_2},
                        {C_SortID, C_Value_1, C_Value_2},
                        {D_SortID, D_Value_1, D_Value_2}}},
        .BonusRate = BonusRate,
        .Value = Value,
        .buyCnt = buyCnt,
        .buyLimit = buyLimit,
        .LimitTime = limitTime,
        .CostSortID = CostSortID,
        .CostValue = CostValue,
        .PID = PID,
        .nameKey = nameKey,
        .BestFlag = BestFlag,
        .sortIndex = sortIndex,
    });
}

} // namespace tw
