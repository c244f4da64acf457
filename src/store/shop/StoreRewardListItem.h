/*
 * Declares a reward cell whose layout follows the reward's kind. Two numbers drive the amount
 * shown, the size of one buy and the count of buys, and the owner's callback hears only of steps
 * that SetBuyCount accepts. A flag remembers whether the description is open and is kept in step
 * with the animator.
 */
#pragma once

#include "player/store/ProductItem.h"
#include "ui/lists/ListItem.h"

namespace tw {

class AdFreeProductInfo;
class Animator;
class CardpackInfo;
class CardpackRewardInfo;
class GachaRewardInfo;
class GachamachineInfo;
class Image;
class StoreBaitInfo;
class Text;
class ToggleObject;

/// One reward of a product. A pack or a box tells what it holds when tapped, and a battle item has a stepper.
class StoreRewardListItem : public ListItem {
public:
    static void Declare(Binder<StoreRewardListItem>& bind);

    static constexpr int32_t MAX_BUY_COUNT = 50;

    /// `onCount` hears each step of the stepper, which starts at 1 again.
    void Set(const ProductReward& reward, int32_t bonusRate, int32_t bonusValue, int32_t productID,
             std::function<void(int32_t)> onCount);

private:
    // infoToggle is given these values to pick the page, so reordering them changes the number it
    // receives.
    enum InfoPage { PACK, REMOVE_ADS, BOX };

    // A cell shown again starts with its description closed.
    void OnEnable() override { SetDescEnabled(false); }

    void ShowBonus(int32_t rate, int32_t value);
    void ShowIcon(int32_t productID);
    void ShowRemoveAds(const ProductReward& reward);
    void ShowCardpack(const ProductReward& reward);
    void ShowBox(GachamachineInfo& machine);
    void ShowAmount();

    void SetDescEnabled(bool enabled);
    void SetBuyCount(int32_t count);
    void OnSelected();
    // Limits aren't checked here; SetBuyCount drops a step out of range.
    void OnClickPlus() { SetBuyCount(_buyCount + 1); }
    void OnClickMinus() { SetBuyCount(_buyCount - 1); }
    void OnClickRodRates();
    void OnClickLineRates();

    Ref<Animator> animator;
    // This and the next three are bound as optional, so code must allow for their absence.
    Ref<Node> bonusGO;
    Ref<Text> bonusText;
    Ref<Text> bonusValueText;
    Ref<Node> countButtonsGO;
    Ref<Node> amountGO;
    Ref<Text> amountText;
    Ref<Image> currencyIcon;
    Ref<Image> expItemIcon;
    Ref<CardpackInfo> cardpackInfo;
    Ref<StoreBaitInfo> baitInfo;
    Ref<GachamachineInfo> gachaMachine;
    Ref<GachamachineInfo> tackleMachine;
    Ref<AdFreeProductInfo> adFreeInfo;
    Ref<Node> infoIcon;
    Ref<ToggleObject> infoToggle;
    Ref<CardpackRewardInfo> cardpackRewardInfo;
    Ref<GachaRewardInfo> gachaRewardInfo;
    Ref<Text> infoText;

    int32_t _buyCount = 1;
    // The size of one buy; ShowCardpack sets it to 1 for packs other than banner baits.
    int32_t _itemAmount = 0;
    bool descEnabled = false;
    // May be empty, and is tested before it is called.
    std::function<void(int32_t)> onUpdateCost;
};

} // namespace tw
