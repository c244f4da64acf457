/*
 * Shows one level of a fishery's reward track and claims its reward on a press. Set compares the
 * level with that of the fishery's bait, picks the small or the big layout, and then calls
 * InitReward, which draws the state for whichever layout is active. A successful claim brings the
 * row to COMPLETE through InitReward.
 */
#include "fishery/stars/FisheryLevelListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "fishery/stars/RewardRows.h"
#include "player/fishery/FisheryStar.h"
#include "player/inventory/Inventory.h"
#include "ui/lists/RewardListItem.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

// A level begins one star past the count of the level before: if that is 20, this gives 21. Level
// 1, or a level with no row before it, gives 0.
int StarsToReach(uint8_t level)
{
    const auto* const before = level > 1 ? GameManager::ServerGD().GetFisheryBaitLevelData(level - 1) : nullptr;
    return before ? before->FisheryStarCnt + 1 : 0;
}

} // namespace

TW_BEHAVIOUR(FisheryLevelListItem, ListItem)
{
    TW_FIELDS(starCountText, fisheryLevel, smallGO, smallReward, bigGO, bigReward, weightText, biteText);
    TW_FIELDS(smallStateGO, bigStateGO, reddotGO);
    TW_HANDLERS(OnSelected);
}

void FisheryLevelListItem::Set(const ServerFisheryLevelRewardData& row)
{
    fisheryID = row.FisheryID;
    level = row.FisheryLv;
    _bProcessingReward = false;
    starCountText->SetText(std::to_string(StarsToReach(level)));
    fisheryLevel->SetText(int(level));

    const auto bait = Inventory::Instance().GetFisheryBaitOnFishery(fisheryID);
    // Without a fishery bait the reached level is 0, so levels from 1 up are shown as not yet
    // reached.
    const int reached = bait ? bait->Level() : 0;
    const bool isCurrent = bait && level == reached;
    smallGO->SetActive(!isCurrent);
    bigGO->SetActive(isCurrent);
    if (isCurrent) {
        weightText->SetText(Format("+{0}%", bait->FisheryWgtAdd()));
        biteText->SetText(Format("+{0}%", bait->FisheryBiteRateAdd()));
    }
    (isCurrent ? bigReward : smallReward)->Init(row.Reward());
    // At level 3, levels 2 and 3 become ENABLE and 4 DISABLE. Whether a reward was already taken
    // is not known here, so the caller must follow with COMPLETE. The layout has to be chosen
    // before this call, which reads it.
    InitReward(level > reached ? RewardState::DISABLE : RewardState::ENABLE);
}

void FisheryLevelListItem::InitReward(RewardState state)
{
    _rewardState = state;
    const bool big = bigGO->ActiveSelf();
    const auto showOnly = [](const std::vector<Ref<Node>>& nodes, int shown) {
        // An index of -1 matches no node and so hides the whole list.
        for (int index = 0; const auto& node : nodes) node->SetActive(index++ == shown);
    };
    constexpr int NONE = -1;
    showOnly(smallStateGO, big ? NONE : int(state));
    showOnly(bigStateGO, big ? int(state) : NONE);
    showOnly(reddotGO, state == RewardState::ENABLE ? int(big) : NONE);
}

void FisheryLevelListItem::OnSelected()
{
    if (_bProcessingReward) return;
    // The listener hears of presses in the other states too; just the claim needs ENABLE.
    OnClick();
    if (_rewardState == RewardState::ENABLE) SendReward();
}

void FisheryLevelListItem::SendReward()
{
    _bProcessingReward = true;
    ClaimFisheryReward(
        Packet::FISHERY_LEVEL_REWARD, {{"fisheryID", fisheryID}, {"fisheryLv", level}},
        [fishery = fisheryID, claimed = level] { FisheryStar::Instance().AddFisheryLevelReward(fishery, claimed); },
        WhileAlive([this] { InitReward(RewardState::COMPLETE); }), WhileAlive([this] { _bProcessingReward = false; }));
}

} // namespace tw
