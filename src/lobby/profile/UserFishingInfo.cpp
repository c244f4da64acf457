/*
 * Fills the records once, on Awake: for each rarity it scans the player's baits for the highest
 * score and the highest catch count, then adds the championship totals.
 */
#include "lobby/profile/UserFishingInfo.h"

#include "engine/markup/Binder.h"
#include "fishery/records/FishRecordListItem.h"
#include "player/contest/Contest.h"
#include "player/inventory/Inventory.h"
#include "rival/champ/ContestRecordListItem.h"

namespace tw {

TW_BEHAVIOUR(UserFishingInfo, Behaviour)
{
    TW_FIELDS(contestRecord, bestPointList, bestCatchList);
}

void UserFishingInfo::Awake()
{
    for (int rarity = 0; rarity < FISH_SORT_COUNT; ++rarity) ShowRecords(rarity);
    const auto& champ = Contest::Instance().MyChamp();
    contestRecord->Set(champ.wCount, champ.jCount, champ.bestScore);
}

void UserFishingInfo::ShowRecords(int rarity)
{
    const EncInvenBaitEx* bestPoint = nullptr;
    const EncInvenBaitEx* bestCatch = nullptr;
    for (const auto& bait : Inventory::Instance().MyBaits()) {
        if (bait->IsFisheryBait() || bait->GetFishType() != FishSortType(rarity)) continue;
        // On a tie the later bait wins: scores of 40, 70 and 70 pick the third.
        if (!bestPoint || bait->BestPoint() >= bestPoint->BestPoint()) bestPoint = bait.get();
        if (!bestCatch || bait->CatchCnt() >= bestCatch->CatchCnt()) bestCatch = bait.get();
    }

    // The first matching bait sets both pointers, so testing bestPoint covers bestCatch too.
    const bool hasRecord = bestPoint && bestPoint->BestPoint() > 0 && bestCatch->CatchCnt() > 0;
    // The checked at() makes sure that the template supplied a row for this rarity; the plain
    // indexing below relies on it.
    bestPointList.at(rarity)->SetActive(hasRecord);
    bestCatchList.at(rarity)->SetActive(hasRecord);
    if (!hasRecord) return;
    bestPointList[rarity]->Set(*bestPoint);
    bestCatchList[rarity]->Set(*bestCatch);
}

} // namespace tw
