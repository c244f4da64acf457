/*
 * Provides the rows for pieces the player may give up, as upgrade parts or for coins. The check
 * mark's node is itself the checked state, and each Set clears it.
 */
#include "gear/rows/SpareListItem.h"

#include "core/rules/GearRules.h"
#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "foundation/SceneObjectUtil.h"
#include "player/gear/EncInvenGear.h"

namespace tw {

TW_BEHAVIOUR(SpareListItem, GearListItem)
{
    TW_FIELDS(checkedGO);
}

void SpareListItem::Set(const EncUpgradableEquipment& gear)
{
    SetChecked(false);
    GearListItem::Set(gear);
    // Must follow the base call, which stores the idx used here.
    SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(idx)));
}

TW_BEHAVIOUR(GearUpgradeListItem, SpareListItem)
{
    TW_FIELDS(meltAni);
}

void GearUpgradeListItem::SetMelting(bool melting)
{
    melting ? meltAni->Restart() : meltAni->Rewind();
}

TW_BEHAVIOUR(GearExchangeListItem, SpareListItem)
{
    TW_FIELDS(priceText);
}

void GearExchangeListItem::Set(const EncUpgradableEquipment& gear)
{
    SpareListItem::Set(gear);
    // Gear of another class keeps the coins of the previous call, and the price text shows that
    // same amount.
    if (const auto* tackle = dynamic_cast<const EncInvenGear*>(&gear))
        gainRcoin = Rules::GearExchangeCoins(tackle->Grade());
    priceText->SetText(std::to_string(gainRcoin));
}

} // namespace tw
