/*
 * Gives out the two rewards for watching an advert, a card pack and a random box. Both go through
 * WatchFor, which checks that the reward is due, shows the advert, and sends the request to the
 * server only if the advert was watched to its reward. The reply handlers then update the player's
 * data and open what was won. Times and counts come from UserData, so a reply must be stored there
 * before the next reward can be judged.
 */
#include "store/free/FreeRewards.h"

#include "data/GameManager.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "gear/packs/GachaRewardPopup.h"
#include "net/NetworkManager.h"
#include "player/ads/AdsManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "store/Grants.h"
#include "ui/popups/PopupManager.h"

namespace tw {

namespace {

constexpr int NOT_DUE = 2;

// The reply carries the balances of UserGameInfo along with the box's own fields, so one parse
// serves both updates in OnFreeGacha.
struct FreeGachaItemForSerialize : UserGameInfo {
    int64_t freeRPTime = 0;
    int32_t freeRPCnt = 0;
    int64_t freeRPResetTime = 0;
    std::vector<GachaItemData> multiBox;

    TW_JSON_DERIVED_FIELDS(UserGameInfo, freeRPTime, freeRPCnt, freeRPResetTime, multiBox)
};

void WatchFor(AdType type, AnalyticsEvent clicked, AnalyticsEvent earned, Action ask)
{
    if (!FreeRewards::IsReady(type)) return;
    LogEvent(clicked);
    // The callback runs after this function has returned, so it owns copies of the event and the
    // request. An advert that gave no reward ends here, with no request sent.
    AdsManager::Instance().ShowRewardedAd(type, [earned, ask = std::move(ask)](bool rewarded) {
        if (!rewarded) return;
        LogEvent(earned);
        ask();
    });
}

void OnFreeCardpack(const Reply& reply)
{
    // The inventory sees failed replies too; just a good one opens a pack.
    Inventory::Instance().OnSyncFreeCardpack(reply);
    if (reply.Ok()) Grants::OpenWaitingCardpack();
}

void OnFreeGacha(const Reply& reply)
{
    // A refusal because the box isn't due yet is told to the player. Other failures return below
    // without a message from here.
    if (reply.ret == NOT_DUE) PopupManager::Instance()->ShowPopup("", Localization::Get("ad_fail"), PopupType::OK);
    if (!reply.Ok()) return;

    const auto won = reply.json.As<FreeGachaItemForSerialize>();
    // The balances and the next free time are stored before the popup opens. AddBoxes lists gold
    // and jewels without crediting them, so this call is what brings the currencies up to date.
    UserData::Instance().SetGameInfo(won, UserData::GameInfoID::CURRENCY);
    UserData::Instance().SetFreeGacha(won.freeRPTime, won.freeRPCnt, won.freeRPResetTime);

    RewardPkgData pkg;
    pkg.sortID = SortID::GACHA_BOX_NORMAL;
    Grants::AddBoxes(won.multiBox, pkg);
    GachaRewardPopup::Create(pkg);
}

} // namespace

bool FreeRewards::AnyLeftToday(AdType type)
{
    const UserData& user = UserData::Instance();
    const ServerConstants& limits = GameManager::Constants();
    // The count must be below the limit: with a limit of 5, a count of 4 leaves one more and a
    // count of 5 leaves none.
    if (type == AdType::FREE_BAIT) return user.FreeCardpackCnt() < limits.FreeBaitPackDailyLimit;
    return type == AdType::FREE_GACHA && user.FreeGachaCnt() < limits.FreeGachaNormalDailyLimit;
}

int64_t FreeRewards::ReadyTime(AdType type)
{
    // The server's time must have passed, not just come.
    const UserData& user = UserData::Instance();
    // A stored time of 1000 gives 1001, so IsReady is false at 1000 and true from 1001 on.
    return (type == AdType::FREE_BAIT ? user.FreeCardpackTime() : user.FreeGachaTime()) + 1;
}

bool FreeRewards::IsReady(AdType type)
{
    return ReadyTime(type) <= UtcTime::NowMillis();
}

void FreeRewards::TakeCardpack()
{
    WatchFor(AdType::FREE_BAIT, AnalyticsEvent::CLICK_FREE_BAIT, AnalyticsEvent::GET_FREE_BAIT, [] {
        // The request names the last card pack the inventory knows, where the one for the random
        // box sends just its header.
        NetworkManager::Instance()->SendWithDictionary(Packet::FREE_CARDPACK, Inventory::Instance().GetLastCardpack(),
                                                       OnFreeCardpack);
    });
}

void FreeRewards::TakeGacha()
{
    WatchFor(AdType::FREE_GACHA, AnalyticsEvent::CLICK_FREE_GACHA, AnalyticsEvent::GET_FREE_GACHA,
             [] { NetworkManager::Instance()->SendOnlyHeader(Packet::FREE_GACHA, OnFreeGacha); });
}

} // namespace tw
