/*
 * Shows one species' best star count and lets the player claim its star rewards step by step. Set
 * fills the row as if nothing had been claimed, and InitReward then places it at the last step
 * taken. From that step and the best stars it derives whether the next reward can be claimed,
 * which decides what a press on the box does.
 */
#include "fishery/stars/FishStarListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishery/stars/RewardRows.h"
#include "player/fishery/FisheryStar.h"
#include "player/gear/EncInvenBait.h"
#include "ui/UIManager.h"
#include "ui/lists/RewardListItem.h"
#include "ui/widgets/FishRecord.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

/// The stars that stand for none, one, two and all three of the rewards.
constexpr std::array STEP_STARS{0, 2, 6, 10};
// The leading 0 means that nothing is taken yet, so four entries make three rewards.
constexpr size_t STEPS = STEP_STARS.size() - 1;

} // namespace

TW_BEHAVIOUR(FishStarListItem, ListItem)
{
    TW_FIELDS(fishTypeTag, fishIcon, nameText, fishStar, detailRewardBox, rewardList, fillGage, completeGO, reddotGO);
    TW_FIELDS(rewardBoxTween, focusedGO);
    TW_HANDLERS(OnSelected, OnClickRewardBox);
}

void FishStarListItem::Set(const EncInvenBaitEx& bait, std::function<void(ListItem&)> onEvent)
{
    _bProcessingReward = false;
    SetClickListener(std::move(onEvent));
    id = bait.ID();
    idx = bait.IDX();
    fishID = bait.FishID();
    bestStar = bait.BestStar();

    fishIcon->SetSprite(UIManager::GetSpriteWithFishAtlas(fishID));
    nameText->SetText(bait.Name());
    fishStar->Set(bestStar);
    // 6 stars fill the gauge to 0.6, since the last step is 10.
    fillGage->SetFillAmount(float(bestStar) / STEP_STARS.back());
    fishTypeTag->SetToggleObject(int(bait.GetFishType()));

    const auto rewards = GameManager::ServerGD().GetFishStarRewardData(fishID);
    for (size_t i = 0; i < std::min(rewardList.size(), rewards.size()); ++i) rewardList[i]->Init(rewards[i]->Reward());
    detailRewardBox->SetActive(false);
    // Rewards claimed earlier are not known here; the caller has to pass them to InitReward after
    // Set.
    InitReward(0);
}

void FishStarListItem::InitReward(int starCount)
{
    rewardable = false;
    // A count that is no step, such as 4, leaves the row looking as it did but not claimable.
    const auto step = std::ranges::find(STEP_STARS, starCount);
    if (step == STEP_STARS.end()) return;

    stepsTaken = size_t(step - STEP_STARS.begin());
    for (size_t i = 0; i < rewardList.size(); ++i) rewardList[i]->SetReward(i >= stepsTaken);
    // With 2 stars claimed and 7 as the best, stepsTaken is 1 and 7 reaches the next step, 6. The
    // first test keeps the index inside the array once the last step is taken.
    rewardable = stepsTaken < STEPS && bestStar >= STEP_STARS[stepsTaken + 1];
    completeGO->SetActive(stepsTaken == STEPS);
    reddotGO->SetActive(rewardable);
    rewardable ? rewardBoxTween->Restart() : rewardBoxTween->Rewind();
}

void FishStarListItem::OnClickRewardBox()
{
    if (_bProcessingReward) return;
    // A claim asks for the next step alone: with 10 stars and nothing taken, three claims follow
    // for 2, 6 and 10.
    rewardable ? SendReward(STEP_STARS[stepsTaken + 1]) : detailRewardBox->SetActive(!detailRewardBox->ActiveSelf());
}

void FishStarListItem::SendReward(int starCount)
{
    _bProcessingReward = true;
    // The first callback holds copies and not the row; the other two touch the row, hence
    // WhileAlive.
    ClaimFisheryReward(
        Packet::FISH_STAR_REWARD, {{"fishID", fishID}, {"starCnt", starCount}},
        [fish = fishID, starCount] { FisheryStar::Instance().AddFishStarReward(fish, starCount); },
        WhileAlive([this, starCount] { InitReward(starCount); }), WhileAlive([this] { _bProcessingReward = false; }));
}

} // namespace tw
