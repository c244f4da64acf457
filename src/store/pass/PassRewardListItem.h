#pragma once

#include "net/Reply.h"
#include "ui/lists/RewardListItem.h"

namespace tw {

class CardpackInfo;
class Text;
struct ServerPassLVRewardData;

/// One reward on the pass's track, which a tap claims.
class PassRewardListItem : public RewardListItem {
public:
    static void Declare(Binder<PassRewardListItem>& bind);

    /// READY waits for its level or its pearls, and DISABLE for the premium pass.
    enum class RewardState { READY, ENABLE, COMPLETE, DISABLE };

    void SetWithFree(const ServerPassLVRewardData& row, Action onRewarded);
    void SetWithPremium(const ServerPassLVRewardData& row, Action onRewarded, Action onPremium);

    /// A reward of no kind hides the cell.
    void Init(const RewardItemData& item, bool bigIcon = false) override;

    /// Derives the state from the model.
    void RefreshItem() override;

    const std::string& RewardTitle() const { return rewardTitle; }

private:
    void SetUp(const ServerPassLVRewardData& row, bool premium, Action onRewarded);
    RewardState DeriveState() const;
    void ShowPearls();
    void OnSelected();
    void Claim();

    Ref<Image> mapIcon;
    Ref<Node> reddotGO;
    Ref<Node> completedGO;
    Ref<Node> lockedGO;
    Ref<CardpackInfo> cardpackInfo;
    Ref<Image> pearlGage;
    Ref<FixedText> pearlText;

    uint8_t passLevel = 0;
    bool premiumReward = false;
    std::string rewardTitle;
    bool bInit = false;
    RewardState _rewardState = RewardState::READY;
    bool _bProcessingReward = false;
    RewardItemData _rewardData;
    Action _onEndBuyPremium;
    Action _onEndReward;
};

/// One level of the track: its free reward, and its premium reward or the bonus box.
class PassLevelListItem : public ListItem {
public:
    static void Declare(Binder<PassLevelListItem>& bind);

    void Set(const ServerPassLVRewardData& row, const std::function<void(ListItem&)>& onSelected,
             const Action& onRewarded, const Action& onPremium);
    void RefreshItem() override;

private:
    enum Cell { FREE, PREMIUM, BONUS };

    std::vector<Ref<PassRewardListItem>> rewardItems;
    Ref<Text> levelText;
    Ref<Node> lastLevelGO;
    Ref<Node> reachedGO;
    Ref<Node> bonusLevelGO;
};

} // namespace tw
