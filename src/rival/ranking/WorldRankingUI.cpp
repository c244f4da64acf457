/*
 * Shows three world rankings, one a tab, each with its own scroll list but a shared top panel and
 * a shared line for the player. Opening a tab requests its ranking unless rankings already holds
 * it. The reply is stored first, then fills the list, and SetRank fills the shared parts. Later
 * visits to the tab run only SetRank, as its list is still filled.
 */
#include "rival/ranking/WorldRankingUI.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Localization.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "rival/ranking/RankingRows.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

TW_BEHAVIOUR(WorldRankListItem, ListItem)
{
    TW_FIELDS(rankBadge, layouts, angler, pointText, catchCntText);
}

void WorldRankListItem::Set(const WorldRankingData& ranker)
{
    // idx is unsigned, so a negative ranking is held at 0 instead of wrapping to a huge number.
    idx = uint64_t(std::max(ranker.ranking, 0));
    rankBadge->Set(ranker.ranking);
    const size_t layout = ShowFittingLayout(*this, *layouts);
    angler.at(layout)->Set(ranker);
    pointText.at(layout)->SetText(std::to_string(ranker.score));
    catchCntText.at(layout)->SetValue(ranker.catchCnt);
}

TW_BEHAVIOUR(WorldRankerInfo, Behaviour)
{
    TW_FIELDS(rankTitleText, angler, winCntText, catchCntText, pointText, titleAni, noRankerGO, noUserGO);
}

void WorldRankerInfo::Set(const WorldRankingData* ranker, WorldRankingUI::Tabs tab)
{
    // In the order of Tabs, which is used as the index.
    constexpr std::array TITLES{"worldrank_current", "worldrank_lastweek", "worldrank_honor"};

    noRankerGO->SetActive(!ranker);
    noUserGO->SetActive(!ranker);
    if (!ranker) return;

    rankTitleText->SetKey(TITLES.at(size_t(tab)));
    angler->Set(*ranker);
    winCntText->SetText(std::to_string(ranker->winCnt));
    catchCntText->SetText(ranker->catchCnt);
    pointText->SetText(std::to_string(ranker->score));
    titleAni->Rebind();
}

TW_BEHAVIOUR(WorldRankingUI, ContestScreen)
{
    TW_FIELDS(tabMenuList, contentToggle, infScrollList, rankerInfo, myRank, remainTimer, timeText);
    TW_HANDLERS(OnChangedTab);
}

void WorldRankingUI::Awake()
{
    for (size_t page = 0; page < rankings.size(); ++page)
        infScrollList.at(page)->OnScrollChanged.Connect(this, [this, page](const std::vector<Node*>& rows, bool) {
            // value() throws for a tab without a ranking, so the ranking has to be stored before
            // its list can scroll.
            RefillRows<WorldRankListItem>(rows, rankings[page].value().rankingData);
        });
}

void WorldRankingUI::Init(Tabs tab)
{
    Open();
    InitTab(tab);
}

void WorldRankingUI::InitTab(Tabs tab)
{
    // Set without notifying, so that selecting the tab from code doesn't run OnChangedTab and come
    // back here.
    tabMenuList.at(size_t(tab))->SetIsOnWithoutNotify(true);
    contentToggle->SetToggleObject(int(tab));
    if (rankings.at(size_t(tab))) return SetRank(tab);

    SetInitialized(false);
    // The server counts the types from 1: WEEK is 1, RESULT 2 and HOF 3.
    NetworkManager::Instance()->SendWithDictionary(
        Packet::WORLD_RANKING, {{"type", int(tab) + 1}},
        WhileAlive([this, tab](const Reply& reply) { OnSyncWorldRanking(tab, reply); }));
}

void WorldRankingUI::OnChangedTab(Tabs tab)
{
    if (!Blocked()) InitTab(tab);
}

void WorldRankingUI::OnSyncWorldRanking(Tabs tab, const Reply& reply)
{
    SetInitialized(true);
    if (!reply.Ok()) return Leave();
    const auto& ranking = rankings.at(size_t(tab)).emplace(reply.json.As<WorldRankingForSerialize>());

    if (tab == Tabs::RESULT) timeText->SetText(Localization::Get("session", ranking.times));
    if (tab == Tabs::WEEK) {
        // The lobby is told only of a real place; a myRank of 0 leaves its number as it was.
        if (MainUI* lobby = MainUI::Instance(); lobby && ranking.myRank > 0) lobby->SetMyRanking(ranking.myRank);
        remainTimer->StartTimer(ranking.endTime, WhileAlive([this] { Leave(); }), Timer_Display_Type::MULTI_DAY);
        // If the week is already over, the timer may have left the screen by now, and there is no
        // point in filling the list.
        if (Leaving()) return;
    }
    ShowPooledRows<WorldRankListItem>(*infScrollList.at(size_t(tab)), ranking.rankingData);
    SetRank(tab);
}

void WorldRankingUI::SetRank(Tabs tab)
{
    const WorldRankingForSerialize& ranking = rankings.at(size_t(tab)).value();
    myRank->SetActive(true);
    myRank->Set({RankerInfo::MyStanding(ranking.myRank, ranking.myScore), ranking.myCatchCnt});
    // The top angler is taken to be the first record, so this relies on the order of the reply;
    // nothing here sorts it.
    rankerInfo->Set(ranking.rankingData.empty() ? nullptr : &ranking.rankingData.front(), tab);
}

} // namespace tw
