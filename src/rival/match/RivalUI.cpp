/*
 * Runs the rival screen from the one RIVAL_MATCH request that Init sends. Its reply fills
 * matchInfo, which the rows, the tabs and the later steps read. ShowNews then picks what the
 * player should see first: a tier reset, an earlier day's results, fresh results, or a running
 * battle to resume. The follow-up requests are preceded by SetInitialized(false), and their
 * replies come through OrLeave, which sets it back and either goes on or leaves the screen.
 */
#include "rival/match/RivalUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Toggle.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UtcTime.h"
#include "lobby/events/FishingFestaInfo.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/contest/Contest.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "rival/match/RivalBattle.h"
#include "rival/match/RivalRankingPage.h"
#include "rival/match/RivalResultPopup.h"
#include "rival/match/RivalStartPopup.h"
#include "rival/match/RivalUserListItem.h"
#include "store/Grants.h"
#include "store/shop/StoreProductListItem.h"
#include "ui/UIManager.h"
#include "ui/lists/Rows.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TextTimer.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

constexpr int RET_SETTLING = 2;
constexpr std::string_view NO_DAY = "0";

void ShowMessage(std::string_view textKey, Action onOK)
{
    PopupManager::Instance()->ShowPopup(Localization::Get("rival_title"), Localization::Get(textKey), PopupType::OK,
                                        std::move(onOK));
}

} // namespace

TW_BEHAVIOUR(RivalUI, ContestScreen)
{
    TW_FIELDS(tabMenuList, contentToggle, remainTimer, rankerInfo, fishingFestaInfo, userTrans, userTemplate);
    TW_FIELDS(rankingPage, productTrans, productTemplate);
    TW_FIELDS(startPopup, resultPopup, tierChangePopup, tierResetPopup);
    TW_HANDLERS(InitTab);
}

void RivalUI::Init(Tabs tab)
{
    Open();
    // Both signals are connected before the request, because its reply may open the ranking tab,
    // which raises them.
    rankingPage->onInitialized.Connect(this, [this](bool initialized) { SetInitialized(initialized); });
    rankingPage->onExpired.Connect(this, [this] { Leave(); });
    fishingFestaInfo->SetEnable(FishingFestaInfo::ViewType::RIVAL);
    // RivalInfo::Set compares this day with the server's to decide on the banner's dot.
    Prefs::SetString(PrefKey::RivalEntryDate, UtcTime::ServerDay());

    // Kept for the reply, since the tabs draw on matchInfo, which is yet to arrive.
    _initTab = tab;
    SetInitialized(false);
    NetworkManager::Instance()->SendOnlyHeader(Packet::RIVAL_MATCH,
                                               WhileAlive([this](const Reply& reply) { OnSyncRival(reply); }));
}

void RivalUI::InitTab(Tabs tab)
{
    // InitTab is also called from code, so the toggle has to be brought in line; doing it without
    // notifying keeps InitTab from being called again.
    tabMenuList.at(size_t(tab))->SetIsOnWithoutNotify(true);
    contentToggle->SetToggleObject(int(tab));
    switch (tab) {
    case Tabs::MATCH: return rankerInfo->Set(matchInfo, userList);
    case Tabs::RANKING: return rankingPage->Init(ToTier(matchInfo.myTier));
    case Tabs::STORE: return SyncStore();
    }
}

ReplyHandler RivalUI::OrLeave(void (RivalUI::*step)(const Reply&))
{
    return WhileAlive([this, step](const Reply& reply) {
        // Comes before the step, so that a step which sends another request can set it to false
        // again and have that last.
        SetInitialized(true);
        reply.Ok() ? (this->*step)(reply) : Leave();
    });
}

void RivalUI::OnSyncRival(const Reply& reply)
{
    SetInitialized(true);
    // Tested ahead of Ok(), so that a settlement gets its own message and not just a closed
    // screen.
    if (reply.ret == RET_SETTLING) return ShowCalculatePopup();
    if (!reply.Ok()) return Leave();

    matchInfo = reply.json.As<RivalMatchForSerialize>();
    UserData::Instance().SetRcoin(matchInfo.myRP);
    // The day's settlement comes with the player's championship record, which the lobby may have read on an earlier
    // day: one whose settlement is over is read again first.
    if (UtcTime::NowMillis() > Contest::Instance().RivalCalculateEndTime())
        Contest::Instance().SyncMyChampRanking(WhileAlive([this](const Reply&) { CountDownToTheSettlement(); }));
    else
        CountDownToTheSettlement();
    // The rows must exist first: InitTab hands userList to rankerInfo, and OnCheckBattleResult
    // searches it for a running battle.
    InitRivalUserList();
    InitTab(_initTab);
    ShowNews();
}

void RivalUI::CountDownToTheSettlement()
{
    // A start that has already passed gets no countdown. Otherwise the timer's end shows the same
    // message as a reply of RET_SETTLING.
    if (const int64_t closing = Contest::Instance().RivalCalculateStartTime(); UtcTime::NowMillis() < closing)
        remainTimer->StartTimer(closing, WhileAlive([this] { ShowCalculatePopup(); }), Timer_Display_Type::MULTI_DAY);
}

void RivalUI::ShowCalculatePopup()
{
    ShowMessage("contestcalculate", WhileAlive([this] {
                    // Connected before Leave, so that it is in place when the screen goes. It
                    // captures nothing, and so does not depend on this object.
                    onBack.Connect([] { MainUI::Instance()->UpdateRivalStatus(); });
                    Leave();
                }));
}

void RivalUI::InitRivalUserList()
{
    const auto rows = ShowRows(userList, matchInfo.RivalGroup.size(), *userTrans, *userTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(i)));
        rows[i]->Set(matchInfo.RivalGroup[i]);
        // The row is captured by value, because `rows` and `i` are gone by the time of a click.
        rows[i]->SetClickListener([this, row = rows[i]](const ListItem&) { OnClickBattleStart(*row); });
    }
}

void RivalUI::ShowNews()
{
    // A reset ends the news here: this visit asks for no results and offers no running battle.
    if (matchInfo.myTierResetFlag == 1) return tierResetPopup->Init();

    SetInitialized(false);
    NetworkManager& network = *NetworkManager::Instance();
    // "0" asks for results without naming a day. Another value is sent back as the day to view,
    // and that reply also brings the tiers.
    if (matchInfo.oBattleDay == NO_DAY)
        network.SendOnlyHeader(Packet::RIVAL_BATTLE_RESULTS, OrLeave(&RivalUI::OnCheckBattleResult));
    else
        network.SendWithDictionary(Packet::RIVAL_MATCH_RESULT, {{"viewDayString", matchInfo.oBattleDay}},
                                   OrLeave(&RivalUI::OnShowMatchResult));
}

void RivalUI::OnCheckBattleResult(const Reply& reply)
{
    const auto results = reply.json.As<RivalMatchResultForSerialize>().RivalGroup;
    // Unseen results come first; a running battle is looked up only when there are none.
    if (!results.empty()) return resultPopup->Init(results);

    const auto row =
        std::ranges::find_if(userList, [](const auto& each) { return each->Status() == RivalStatus::ING; });
    if (row == userList.end()) return;
    const RivalMatchData& rival = (*row)->MatchData();
    // OrLeave has just set this to true, and a second request is about to go out.
    SetInitialized(false);
    NetworkManager::Instance()->SendWithDictionary(Packet::RIVAL_BATTLE,
                                                   {{"bUserID", rival.userID}, {"battleIDX", rival.battleIDX}},
                                                   OrLeave(&RivalUI::OnCheckMatchInfo));
}

void RivalUI::OnCheckMatchInfo(const Reply& reply)
{
    const uint64_t battleIDX = reply.json.As<RivalBattleData>().battleIDX;
    // The handler receives only the reply, so the opponent is found again by the battle's id. If
    // no member of the group has it, nothing is offered.
    const auto rival = std::ranges::find(matchInfo.RivalGroup, battleIDX, &RivalMatchData::battleIDX);
    if (rival == matchInfo.RivalGroup.end()) return;
    // Restore has to come before the offer, as Resume is passed on without being told which battle
    // is meant.
    RivalBattle::Restore(rival->userID, *rival, reply);
    StartRoutine(OfferToResume());
}

// The way into the battle is a transition, which would be dropped during the fade that opens this screen.
Routine RivalUI::OfferToResume()
{
    co_await Until([] { return !UIManager::Instance()->IsFading(); });
    ShowMessage("rival_continue", RivalBattle::Resume);
}

void RivalUI::OnShowMatchResult(const Reply& reply)
{
    const auto day = reply.json.As<RivalMatchResultForSerialize>();
    // Captures copies of the tiers, because `day` no longer exists when the results popup closes.
    // With no battles to list, the tiers are shown at once.
    const Action showTier =
        WhileAlive([this, from = day.oldTier, to = day.myTier] { tierChangePopup->Init(from, to); });
    if (day.RivalGroup.empty()) return showTier();
    resultPopup->onBack.Connect(showTier);
    resultPopup->Init(day.RivalGroup);
}

void RivalUI::OnClickBattleStart(const RivalUserListItem& row)
{
    if (row.Status() == RivalStatus::READY) return startPopup->Init(row.MatchData(), matchInfo.myBattlePoint);
    const RivalBattleData* battle = Contest::Instance().RivalBattleInfo();
    // A running battle is entered only if Contest holds the very one that the row stands for. Rows
    // that are waiting, settled or the player's own do nothing.
    if (row.Status() == RivalStatus::ING && battle && battle->battleIDX == row.idx) RivalBattle::Resume();
}

void RivalUI::SyncStore()
{
    // Set when the request goes out and not when it returns, so reopening the tab meanwhile sends
    // no second one. A failed reply leaves the screen, so the flag needs no clearing.
    if (std::exchange(storeRequested, true)) return;
    SetInitialized(false);
    Store::Instance().SyncRivalStoreList(OrLeave(&RivalUI::OnSyncStore));
}

void RivalUI::OnSyncStore(const Reply&)
{
    const auto& products = Store::Instance().RivalStoreList();
    const auto rows = ShowRows(productList, products.size(), *productTrans, *productTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(i)));
        rows[i]->Set(products[i], Grants::OpenWaitingCardpack);
    }
}

} // namespace tw
