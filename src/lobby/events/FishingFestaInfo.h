#pragma once

#include "core/kinds/Quests.h"
#include "engine/scene/Node.h"

namespace tw {

class CardpackInfo;
class EncFishingFestaEvent;
class Image;
class Text;
class TextTimer;
class ToggleObject;
class Widget;

/// The player's step in the fishing festa: a glance during a rival battle, and with its reward on the rival screen.
/// Its template is `<FestaPanel/>`.
class FishingFestaInfo : public Behaviour {
public:
    static void Declare(Binder<FishingFestaInfo>& bind);

    enum class ViewType { BATTLE, RIVAL };

    /// Shows the panel. Once it has found the player without a festa, it stays hidden for good.
    void SetEnable(ViewType view_type);
    void SetDisable() { SetActive(false); }

    /// Redraws a showing panel, or hides it when the festa is over.
    void UpdateStatus();

private:
    void ShowProgress(const EncFishingFestaEvent& festa, std::string_view count);
    void ShowRivalView(const EncFishingFestaEvent& festa);
    void OnClickReward();
    void OnClickInfo();
    void OnExpiredTime();

    Ref<ToggleObject> bodyToggle;

    // One of each for a view, in the order of ViewType.
    std::vector<Ref<Image>> countGauge;
    std::vector<Ref<Text>> countText;
    std::vector<Ref<Text>> stepText;
    std::vector<Ref<Widget>> thumbTras;
    std::vector<Ref<Node>> doneStatusGO;

    // The rival screen's view alone has these.
    Ref<TextTimer> endTimer;
    Ref<Node> runningGO;
    Ref<Node> waitingGO;
    Ref<Node> rewardableGO;
    Ref<Node> alarmGO;
    Ref<CardpackInfo> cardpackInfo;

    GameEventStatus _festaStatus = GameEventStatus::NONE;
    ViewType _viewType = ViewType::BATTLE;
};

} // namespace tw
