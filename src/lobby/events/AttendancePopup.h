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

    /// Waits while a day's reward is being claimed, and closes when the claim has ended.
    void Close() override;
    /// The Back key is refused while a day's reward is being claimed.
    void OnBackKey() override;

    /// Called by a day when its claim has been answered, whether or not it was paid.
    void OnClaimEnded();

    /// Marks every day as the attendance now stands, as after a claim that paid earlier days too.
    void RefreshMarks();

private:
    bool Closable() const;
    void Init(Action onEnd);
    void Set();
    void OnSelectedReward(AttendanceRewardListItem& item);

    std::vector<Ref<AttendanceReward>> attendanceRewardList;
    Ref<TextTimer> eventEndTimer;
    Ref<RewardNameTag> rewardNameTag;

    Ref<AttendanceRewardListItem> _focusedReward;
    bool filled = false;
    bool closeAsked = false;
};

} // namespace tw
