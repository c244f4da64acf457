/*
 * Works out a fish bait's figures from the table rows of the fish and the level, and writes them
 * beside the bonus of the fishery's own bait. BaitFigures::At takes the level as an argument, so
 * it also serves for a level that the bait has not reached. Set shows one of two groups of parts
 * by the bait's kind.
 */
#include "gear/bait/BaitStatusInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "player/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

BaitFigures BaitFigures::At(const EncInvenBaitEx& bait, int level)
{
    const ServerFishData* fish = GameManager::ServerGD().GetFishDataByID(bait.FishID());
    const ServerBaitLevelData* row = GameManager::ServerGD().GetBaitLevelData(bait.FishID(), level);
    if (!fish || !row) return {};

    // MinWgtVal and MaxWgtVal are percentages of the base weight: 85 and 130 have the mean 107.5,
    // which makes 2.15 kg of a base of 2 kg.
    const double meanPercent = (row->MinWgtVal + row->MaxWgtVal) / 2.0;
    return {fish->FishBaseWgt * meanPercent / 100, row->GetRateBite(bait.FisheryID(), GameManager::FormulaData()),
            GameManager::GetFishStarByWgt(float(row->MaxWgtVal))};
}

TW_BEHAVIOUR(BaitStatusInfo, Behaviour)
{
    TW_OPTIONAL(upWeightGO, upWeightText, weightText, plusWeightGO, plusWeightText);
    TW_OPTIONAL(upBiteGO, upBiteText, biteText, plusBiteGO, plusBiteText);
}

void BaitStatusInfo::Set(const EncInvenBaitEx& bait)
{
    const bool ofFishery = bait.IsFisheryBait();
    ShowPart(upWeightGO, ofFishery);
    ShowPart(upBiteGO, ofFishery);
    ShowPart(plusWeightGO, !ofFishery);
    ShowPart(plusBiteGO, !ofFishery);

    // Without a fishery bait both bonuses show as +0%.
    const auto fisheryBait = Inventory::Instance().GetFisheryBaitOnFishery(bait.FisheryID());
    const int weightAdd = fisheryBait ? fisheryBait->FisheryWgtAdd() : 0;
    const int biteAdd = fisheryBait ? fisheryBait->FisheryBiteRateAdd() : 0;
    WritePart(ofFishery ? upWeightText : plusWeightText, Format("+{0}%", weightAdd));
    WritePart(ofFishery ? upBiteText : plusBiteText, Format("+{0}%", biteAdd));
    // The figures would all be 0 here, so weightText and biteText are left as they were.
    if (ofFishery) return;

    const BaitFigures figures = BaitFigures::At(bait, std::max<int>(bait.Level(), 1));
    WritePart(weightText, UIManager::FishWeight(figures.meanWeight));
    WritePart(biteText, Format("{0}%", figures.biteRate));
}

} // namespace tw
