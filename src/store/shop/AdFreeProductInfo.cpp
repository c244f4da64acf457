/*
 * Passes the reward's kind, both of its ids and its amount on to the card pack view, keeping
 * nothing.
 */
#include "store/shop/AdFreeProductInfo.h"

#include "engine/markup/Binder.h"
#include "gear/packs/CardpackInfo.h"
#include "player/store/ProductItem.h"

namespace tw {

TW_BEHAVIOUR(AdFreeProductInfo, Behaviour)
{
    TW_FIELDS(giftPack);
}

void AdFreeProductInfo::Set(const ProductReward& reward)
{
    giftPack->Set(reward.SID(), reward.FisheryID(), reward.BaitID(), reward.Amount());
}

} // namespace tw
