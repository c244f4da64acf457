#pragma once

#include "ui/lists/ListItem.h"

namespace tw {

class FixedText;
class RewardListItem;
class Text;
struct ServerFisheryLevelRewardData;

/// One level on a fishery's track, with its reward. The level that the fishery is at is drawn large, with its bonuses.
class FisheryLevelListItem : public ListItem {
public:
    static void Declare(Binder<FisheryLevelListItem>& bind);

    /// Claimable, taken, and not yet reached.
    enum class RewardState { ENABLE, COMPLETE, DISABLE };

    void Set(const ServerFisheryLevelRewardData& row);
    void InitReward(RewardState state);

    uint16_t FisheryID() const { return fisheryID; }
    uint8_t FisheryLevel() const { return level; }

private:
    void OnSelected();
    void SendReward();

    Ref<Text> starCountText;
    Ref<FixedText> fisheryLevel;
    Ref<Node> smallGO;
    Ref<RewardListItem> smallReward;
    Ref<Node> bigGO;
    Ref<RewardListItem> bigReward;
    Ref<Text> weightText;
    Ref<Text> biteText;

    /// In the order of RewardState.
    std::vector<Ref<Node>> smallStateGO;
    std::vector<Ref<Node>> bigStateGO;

    /// The small layout's, then the big one's.
    std::vector<Ref<Node>> reddotGO;

    uint16_t fisheryID = 0;
    uint8_t level = 0;
    RewardState _rewardState = RewardState::DISABLE;
    bool _bProcessingReward = false;
};

} // namespace tw
