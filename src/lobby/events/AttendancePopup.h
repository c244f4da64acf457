#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class AttendanceReward;
class AttendanceRewardListItem;
class RewardNameTag;
class TextTimer;

/// The calendar of attendance rewards.
class AttendancePopup : public AnimatedPopup {
public:
    static void Declare(Binder<AttendancePopup>& bind);

    /// `onEnd` runs after the popup has closed.
    static void Create(Action onEnd = {});

    /// Refuses while a day's reward is being claimed.
    void Close() override;

    /// Marks every day as the attendance now stands, as after a claim that paid earlier days too.
    void RefreshMarks();

private:
    void Init(Action onEnd);
    void Set();
    void OnSelectedReward(AttendanceRewardListItem& item);

    std::vector<Ref<AttendanceReward>> attendanceRewardList;
    Ref<TextTimer> eventEndTimer;
    Ref<RewardNameTag> rewardNameTag;

    Ref<AttendanceRewardListItem> _focusedReward;
    bool filled = false;
};

} // namespace tw
