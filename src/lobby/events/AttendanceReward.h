#pragma once

#include "core/kinds/Rewards.h"
#include "engine/scene/Node.h"

namespace tw {

class AttendanceRewardListItem;
class EncAttendanceEvent;
class Text;
struct ServerAttendanceReward;

/// One day of the attendance calendar. The day whose reward waits claims it by itself, when its animation has played.
class AttendanceReward : public Behaviour {
public:
    static void Declare(Binder<AttendanceReward>& bind);

    void Set(const ServerAttendanceReward& data, const EncAttendanceEvent& event);
    void SetMarks(const EncAttendanceEvent& event);

    /// Until the server has answered the claim.
    bool Rewardable() const { return rewardableGO->ActiveSelf(); }

private:
    void OnCompleteAni();
    void EndClaim(bool rewarded);

    Ref<Node> rewardableGO;
    Ref<Node> rewardedGO;
    Ref<Text> dayText;
    std::vector<Ref<AttendanceRewardListItem>> rewardList;

    int day = 0;
    RewardPkgData _rewardPkg;
};

} // namespace tw
