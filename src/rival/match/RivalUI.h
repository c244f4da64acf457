#pragma once

#include "net/Reply.h"
#include "rival/ContestScreen.h"
#include "rival/match/RivalData.h"

namespace tw {

class FishingFestaInfo;
class RivalRankerInfo;
class RivalRankingPage;
class RivalResultPopup;
class RivalStartPopup;
class RivalTierChangePopup;
class RivalTierResetPopup;
class RivalUserListItem;
class StoreProductListItem;
class TextTimer;
class Toggle;
class ToggleObject;

/// The rival mode: the day's opponents, the tiers' rankings and the rival coin store. On opening it tells the player
/// what has been settled since the last visit, or offers to resume a battle.
class RivalUI : public ContestScreen {
public:
    static void Declare(Binder<RivalUI>& bind);

    enum class Tabs { MATCH, RANKING, STORE };

    void Init(Tabs tab);
    void InitTab(Tabs tab);

private:
    /// A handler that runs that step on success, and otherwise closes the screen.
    ReplyHandler OrLeave(void (RivalUI::*step)(const Reply&));

    void OnSyncRival(const Reply& reply);
    void CountDownToTheSettlement();
    void ShowCalculatePopup();
    void InitRivalUserList();
    void ShowNews();
    void OnCheckBattleResult(const Reply& reply);
    void OnCheckMatchInfo(const Reply& reply);
    Routine OfferToResume();
    void OnShowMatchResult(const Reply& reply);
    void OnClickBattleStart(const RivalUserListItem& row);
    void SyncStore();
    void OnSyncStore(const Reply& reply);

    std::vector<Ref<Toggle>> tabMenuList;
    Ref<ToggleObject> contentToggle;
    Ref<TextTimer> remainTimer;
    Ref<RivalRankerInfo> rankerInfo;
    Ref<FishingFestaInfo> fishingFestaInfo;
    Ref<Node> userTrans;
    Ref<RivalUserListItem> userTemplate;
    Ref<RivalRankingPage> rankingPage;
    Ref<Node> productTrans;
    Ref<StoreProductListItem> productTemplate;
    Ref<RivalStartPopup> startPopup;
    Ref<RivalResultPopup> resultPopup;
    Ref<RivalTierChangePopup> tierChangePopup;
    Ref<RivalTierResetPopup> tierResetPopup;

    RivalMatchForSerialize matchInfo;
    std::vector<Ref<RivalUserListItem>> userList;
    std::vector<Ref<StoreProductListItem>> productList;
    bool storeRequested = false;
    Tabs _initTab = Tabs::MATCH;
};

TW_ENUM_NAMES(RivalUI::Tabs, MATCH, RANKING, STORE)

} // namespace tw
