/*
 * Shows one tier's ranking at a time in a pooled list. A tab change goes through InitTierTab,
 * which shows a stored ranking at once or requests it and has OnSyncRanking store it. Both ways
 * end in SetContent.
 */
#include "rival/match/RivalRankingPage.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/NetworkManager.h"
#include "rival/ranking/RankingRows.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

TW_BEHAVIOUR(RivalRankListItem, ListItem)
{
    TW_FIELDS(rankBadge, angler, pointText, tierIcon);
}

void RivalRankListItem::Set(const RivalRankingData& ranker)
{
    // An unranked player may have a negative ranking, which would turn into a huge number when
    // cast to unsigned; -1 becomes 0 instead.
    idx = uint64_t(std::max(ranker.ranking, 0));
    rankBadge->Set(ranker.ranking);
    angler->Set(ranker);
    pointText->SetText(std::to_string(ranker.battlePoint));
    ShowTier(ranker.userTier, *tierIcon);
}

TW_BEHAVIOUR(RivalRankingPage, Behaviour)
{
    TW_FIELDS(tierMenuList, tierMenuDot, myRank, infScroll, tierResetTimer, noRankingGO);
    TW_HANDLERS(OnChangedTier);
}

void RivalRankingPage::Awake()
{
    infScroll->OnScrollChanged.Connect(this, [this](const std::vector<Node*>& rows, bool) {
        // at() throws for a tier that is not stored, so SetContent sets _currentTier, to a stored
        // tier, before it fills the list.
        RefillRows<RivalRankListItem>(rows, rankingInfo.at(_currentTier).RivalRanking);
    });
}

void RivalRankingPage::Init(TierType playerTier)
{
    myTier = playerTier;
    // The dots are in tier order from IRON, which is 1: for SILVER, 3, the third one lights up.
    for (int tier = int(TierType::IRON); const Ref<Node>& dot : tierMenuDot) dot->SetActive(tier++ == int(myTier));
    InitTierTab(myTier);
}

void RivalRankingPage::InitTierTab(TierType tier)
{
    // Tabs count from 0 and tiers from 1, so GOLD, 4, has index 3.
    tierMenuList.at(size_t(tier) - 1)->SetIsOnWithoutNotify(true);
    if (rankingInfo.contains(tier)) return SetContent(tier);

    onInitialized(false);
    NetworkManager::Instance()->SendWithDictionary(
        Packet::RIVAL_RANKING, {{"tier", int(tier)}},
        WhileAlive([this, tier](const Reply& reply) { OnSyncRanking(tier, reply); }));
}

void RivalRankingPage::OnSyncRanking(TierType tier, const Reply& reply)
{
    if (!reply.Ok()) return onExpired();
    // The assignment yields the map's own element, so the reference stays valid after this
    // statement.
    const RivalRankingForSerialize& ranking = rankingInfo[tier] = reply.json.As<RivalRankingForSerialize>();
    if (tier == myTier) {
        const ContestRankingData me = RankerInfo::MyStanding(ranking.myRanking, ranking.myBattlePoint);
        myRank->SetActive(true);
        myRank->Set({{me.userName, me.pictureID, me.countryCode}, me.ranking, ranking.myTier, me.score});
    }
    SetContent(tier);
}

void RivalRankingPage::SetContent(TierType tier)
{
    _currentTier = tier;
    const RivalRankingForSerialize& ranking = rankingInfo.at(tier);
    ShowPooledRows<RivalRankListItem>(*infScroll, ranking.RivalRanking);
    noRankingGO->SetActive(ranking.RivalRanking.empty());
    onInitialized(true);
    if (ranking.RivalRanking.empty()) return;
    tierResetTimer->StartTimer(ranking.tierResetTime, WhileAlive([this] { onExpired(); }),
                               Timer_Display_Type::MULTI_DAY);
}

} // namespace tw
