#pragma once

#include "net/Reply.h"
#include "ui/popups/RewardPopup.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class ContestRankerInfo;
class ContestUserList;

/// The last finished championship. Fetching it pays the prize, which is shown once the popup has closed.
class ChampResultPopup : public AnimatedPopup {
public:
    static void Declare(Binder<ChampResultPopup>& bind);

    static void Create();

    /// Refused until the exchange with the server is over.
    void Close() override;

private:
    void Init();
    void OnSyncChampResult(const Reply& reply);
    void ShowPrizeAfterwards(const RewardPkgData& prize, int32_t myRank);

    Ref<ContestUserList> ranking;
    Ref<ContestRankerInfo> rankerInfo;
    Ref<Node> noUserGO;
    Ref<Node> noEntryGO;
    Ref<Node> prizeGO;
    AudioClip prizeClip;
    bool bEndSync = false;
};

} // namespace tw
