#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class FishMissionListItem;
class Text;

/// The missions of the current fishery's fish, those with a reward waiting first.
class FishMissionInfo : public Behaviour {
public:
    static void Declare(Binder<FishMissionInfo>& bind);

    void RefreshMission();

private:
    void Awake() override { RefreshMission(); }

    Ref<Node> contentTrans;
    Ref<FishMissionListItem> fishMissionTemplate;
    std::vector<Ref<FishMissionListItem>> fishMissionList;
};

/// The popup around a FishMissionInfo.
class FishMissionPopup : public AnimatedPopup {
public:
    static void Declare(Binder<FishMissionPopup>& bind);

    /// `onEnd` runs after the popup has closed.
    static void Create(Action onEnd = {});

private:
    void Init(Action onEnd);

    Ref<Text> fisheryText;
};

} // namespace tw
