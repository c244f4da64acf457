#pragma once

#include "fishery/recycling/RecyclingGame.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class Button;
class CounterText;
class RewardListItem;

/// Counts up what a box-stacking game has earned, and claims it, doubled if an advert is offered and watched. It stays
/// until the gold is claimed.
class MinigameRewardPopup : public StackedPopup {
public:
    static void Declare(Binder<MinigameRewardPopup>& bind);

    static void Create(const RecyclingGame::ResultInfo& result, Action backEvent);

    void Back() override;

private:
    /// The index of a reward's cell, button and mark.
    enum Offer { PLAIN, DOUBLED };

    void Init(const RecyclingGame::ResultInfo& info, Action backEvent);
    void Start() override;
    void OnComplete_StartCaluate();
    Routine Calculate();
    void OnComplete_Reward();
    void ShowOffer(Offer offer);
    int32_t GoldOf(Offer offer) const;
    void OnClickReward();
    void OnClickAdReward();
    void Claim(Offer offer);
    void SetButtonsEnabled(bool enabled);

    Ref<CounterText> baseGoldCounter;
    Ref<CounterText> stackedCounter;
    Ref<CounterText> earnGoldCounter;
    Ref<TweenAnimation> calculateBoxTween;
    Ref<TweenAnimation> rewardBoxTween;
    std::vector<Ref<RewardListItem>> rewardLists;
    std::vector<Ref<Button>> rewardBtnLists;
    std::vector<Ref<Node>> checkGOLists;
    AudioClip effectClip;
    AudioClip oneSecClip;
    AudioClip rewardedClip;

    RecyclingGame::ResultInfo result;
    bool backEnabled = false;
};

} // namespace tw
