/*
 * Draws one reward in a cell that can open a description. Set clears the state left from the last
 * reward, switches on the views that fit the kind and lets the matching Show methods fill them,
 * along with the description page. The stepper changes _buyCount through SetBuyCount, which
 * rewrites the amount and tells the owner through onUpdateCost.
 */
#include "store/shop/StoreRewardListItem.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "gear/bait/StoreBaitInfo.h"
#include "gear/packs/CardpackInfo.h"
#include "gear/packs/CardpackRewardInfo.h"
#include "gear/packs/GachaInfo.h"
#include "gear/workshop/GearOptionInfoPopup.h"
#include "store/shop/AdFreeProductInfo.h"
#include "store/shop/Purchase.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

/// The options that a box's rods or lines can have, by grade: the very table that the workshop shows.
using TackleBoxRatePopup = GearOptionInfoPopup;

TW_BEHAVIOUR(StoreRewardListItem, ListItem)
{
    TW_FIELDS(animator, amountGO, amountText, currencyIcon, expItemIcon, cardpackInfo, baitInfo, gachaMachine);
    TW_FIELDS(tackleMachine, adFreeInfo, infoIcon, infoToggle, cardpackRewardInfo, gachaRewardInfo, infoText);
    TW_OPTIONAL(bonusGO, bonusText, bonusValueText, countButtonsGO);
    TW_HANDLERS(OnSelected, OnClickPlus, OnClickMinus, OnClickRodRates, OnClickLineRates);
}

void StoreRewardListItem::Set(const ProductReward& reward, int32_t bonusRate, int32_t bonusValue, int32_t productID,
                              std::function<void(int32_t)> onCount)
{
    // The product row switches spare cells off, so one taken up again has to be switched on.
    SetActive(true);
    sortid = reward.SID();
    _itemAmount = reward.Amount();
    _buyCount = 1;
    onUpdateCost = std::move(onCount);
    SetDescEnabled(false);
    ShowBonus(bonusRate, bonusValue);
    ShowIcon(productID);

    const bool removesAds = productID == ProductID::REMOVE_ADS;
    // The advert removal comes with a card pack, so without the second test both views could show
    // at once.
    const bool isPack = IsCardPack(sortid) && !removesAds;
    const bool isCapsule = IsBetween(sortid, SortID::GACHA_BOX_NORMAL, SortID::GACHA_BOX_GRAND);
    adFreeInfo->SetActive(removesAds);
    cardpackInfo->SetActive(isPack);
    baitInfo->SetActive(sortid == SortID::BAIT);
    gachaMachine->SetActive(isCapsule);
    tackleMachine->SetActive(IsTackleBox(sortid));
    infoIcon->SetActive(removesAds || isPack || IsRandomBox(sortid));
    // A box's machine is given the count itself, so the plain amount is hidden.
    amountGO->SetActive(!IsRandomBox(sortid) && sortid != SortID::PREMIUM);

    if (removesAds) ShowRemoveAds(reward);
    if (isPack) ShowCardpack(reward);
    if (sortid == SortID::BAIT) baitInfo->SetBait(reward.BaitID());
    if (IsRandomBox(sortid)) ShowBox(isCapsule ? *gachaMachine : *tackleMachine);
    // Comes last, because ShowCardpack may change _itemAmount.
    ShowAmount();
}

void StoreRewardListItem::ShowBonus(int32_t rate, int32_t value)
{
    ShowPart(bonusGO, rate != ProductItem::NO_VALUE);
    WritePart(bonusText, rate);
    ShowPart(bonusValueText, value != ProductItem::NO_VALUE);
    WritePart(bonusValueText, value);
}

void StoreRewardListItem::ShowIcon(int32_t productID)
{
    // Leans on the order of SortID: a new kind placed between GOLD and ENERGY would be drawn as a
    // currency.
    const bool isCurrency = IsBetween(sortid, SortID::GOLD, SortID::ENERGY);
    currencyIcon->SetActive(isCurrency);
    if (isCurrency) currencyIcon->SetSprite(UIManager::StoreIconName(sortid, productID));

    expItemIcon->SetActive(IsExpItem(sortid));
    ShowPart(countButtonsGO, IsExpItem(sortid));
    if (IsExpItem(sortid)) UIManager::SetIcon(*expItemIcon, sortid, 0);
}

void StoreRewardListItem::ShowRemoveAds(const ProductReward& reward)
{
    adFreeInfo->Set(reward);
    infoToggle->SetToggleObject(REMOVE_ADS);
    infoText->SetKey("sortid8_desc");
}

void StoreRewardListItem::ShowCardpack(const ProductReward& reward)
{
    // The pack view gets the real amount, so the plain one falls back to 1, except for banner
    // baits, which keep theirs.
    if (!IsBetween(sortid, SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND)) _itemAmount = 1;
    cardpackInfo->Set(sortid, reward.FisheryID(), reward.BaitID(), reward.Amount());
    cardpackRewardInfo->Set(sortid);
    infoToggle->SetToggleObject(PACK);
}

void StoreRewardListItem::ShowBox(GachamachineInfo& machine)
{
    machine.Set(sortid, _itemAmount);
    gachaRewardInfo->Set(sortid);
    infoToggle->SetToggleObject(BOX);
}

void StoreRewardListItem::ShowAmount()
{
    // Three buys of 20 show 60; widened to 64 bits so that a large amount can't overflow.
    WritePart(amountText, int64_t{_buyCount} * _itemAmount);
}

void StoreRewardListItem::SetDescEnabled(bool enabled)
{
    descEnabled = enabled;
    animator->SetBool("IsRevert", enabled);
}

void StoreRewardListItem::SetBuyCount(int32_t count)
{
    // A step below 1 or above 50 is dropped: minus at 1 asks for 0 and changes nothing, so the
    // owner isn't told either.
    if (count < 1 || count > MAX_BUY_COUNT) return;
    _buyCount = count;
    ShowAmount();
    if (onUpdateCost) onUpdateCost(count);
}

void StoreRewardListItem::OnSelected()
{
    OnClick();
    // Tests the kind alone, so the advert removal opens its description too when its reward is a
    // card pack.
    if (IsCardPack(sortid) || IsRandomBox(sortid)) SetDescEnabled(!descEnabled);
}

void StoreRewardListItem::OnClickRodRates()
{
    TackleBoxRatePopup::Create(SortID::ROD, GearGradeType::S);
}

void StoreRewardListItem::OnClickLineRates()
{
    TackleBoxRatePopup::Create(SortID::LINE, GearGradeType::S);
}

} // namespace tw
