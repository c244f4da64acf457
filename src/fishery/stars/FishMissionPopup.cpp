/*
 * Lists the missions of the current fishery's fish inside a popup. FishMissionInfo fills its own
 * rows when it awakes, so the popup just sets the title and connects the callback for its end.
 */
#include "fishery/stars/FishMissionPopup.h"

#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "fishery/stars/FishMissionListItem.h"
#include "fishery/stars/RewardRows.h"
#include "foundation/SceneObjectUtil.h"
#include "player/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "ui/lists/Rows.h"

namespace tw {

TW_BEHAVIOUR(FishMissionInfo, Behaviour)
{
    TW_FIELDS(contentTrans, fishMissionTemplate);
}

void FishMissionInfo::RefreshMission()
{
    auto baits = Inventory::Instance().GetBaitOnFishery(StageManager::Instance().CurrentFisheryID());
    // Filtered before the rows are made, so that the row count and the indexes below match the
    // baits that remain.
    std::erase_if(baits, [](const auto& bait) { return bait->IsFisheryBait(); });

    const auto rows = ShowRows(fishMissionList, baits.size(), *contentTrans, *fishMissionTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(baits[i]->ID()));
        rows[i]->Set(baits[i]);
    }
    // Has to come after the loop: HasReward reads the mission state that Set has just stored in
    // the row.
    MoveClaimableToFront(rows, &FishMissionListItem::HasReward);
}

TW_BEHAVIOUR(FishMissionPopup, AnimatedPopup)
{
    TW_FIELDS(fisheryText);
}

void FishMissionPopup::Create(Action onEnd)
{
    Build<FishMissionPopup>("FishMissionPopup").Init(std::move(onEnd));
}

void FishMissionPopup::Init(Action onEnd)
{
    Open();
    onBack.Connect(std::move(onEnd));
    fisheryText->SetText(UIManager::FisheryTitleWithIndex(StageManager::Instance().CurrentFisheryID()));
}

} // namespace tw
