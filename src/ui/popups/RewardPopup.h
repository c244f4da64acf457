#pragma once

#include "core/kinds/Rewards.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class RewardListItem;
class Text;

/// Shows what the player has been given. It stays until its animation has ended or, when there is a card pack among
/// the rewards, until the server has handed that over.
class RewardPopup : public StackedPopup {
public:
    static void Declare(Binder<RewardPopup>& bind);

    /// `backEvent` runs after the popup has closed.
    static void Create(const RewardPkgData& pkg, Action backEvent = {});
    static void Create(const RewardPkgData& pkg, std::function<void(const std::vector<RewardItemData>&)> backEvent);

    /// With the rank that earned it in place of the celebration.
    static void Create(const RewardPkgData& pkg, int ranking, Action backEvent = {});

    void Back() override;

private:
    void OnEnable() override;
    void Init(const RewardPkgData& pkg, std::optional<int> ranking, Action backEvent);
    void Set(const RewardPkgData& pkg);
    void OnEndReward();

    std::vector<Ref<RewardListItem>> rewardLists;
    Ref<Node> celebrateGO;
    Ref<Node> rankingGO;
    Ref<Text> rankingText;
    AudioClip effectClip;

    bool backEnabled = false;
    bool bOpenCardpack = false;
};

} // namespace tw
