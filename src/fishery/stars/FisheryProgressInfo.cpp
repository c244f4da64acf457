/*
 * Shows a card of progress for each fishery in the opening table, with a button to travel there.
 * FisheryProgressInfo makes the cards and gives each its fishery. A card asks the quest data
 * whether it is locked: a locked one shows empty gauges, an open one sums up its baits, stars and
 * quests in ShowProgress. ShowGauge writes the text and the bar of a gauge together.
 */
#include "fishery/stars/FisheryProgressInfo.h"

#include "core/rules/FisheryRules.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SceneObjectUtil.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "ui/UIManager.h"
#include "ui/lists/Rows.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

// Used for the total of the fish missions: 4 species make 40 steps.
constexpr int MISSION_STEPS = 10;

/// A main quest's id ends in its place in its fishery's chain, counted from 1.
constexpr int QUEST_ID_STEP = 1000;

} // namespace

TW_BEHAVIOUR(FisheryProgressListItem, ListItem)
{
    TW_FIELDS(mapIcon, mapNameText, bestPointText, detailAni, openLevelText, lockedGO, infoGageList, infoTextList);
    TW_FIELDS(goButton);
    TW_FIELDS(showClip, hideClip);
    TW_HANDLERS(OnClickDetail, OnClickGoFishery);
}

bool FisheryProgressListItem::IsLocked() const
{
    // Asked afresh at each call, so the button follows the present state even if the card was
    // drawn earlier.
    return Quest::Instance().GetFisheryLockStatus(id) == FisheryStatus::LOCKED;
}

void FisheryProgressListItem::Set(uint16_t fisheryId)
{
    id = fisheryId;
    idx = Rules::FisheryNumber(fisheryId);
    mapIcon->SetSprite(UIManager::FisheryIconName(id));
    mapNameText->SetText(UIManager::FisheryTitleWithIndex(id));
    lockedGO->SetActive(IsLocked());
    goButton->SetDimmed(IsLocked()); // it still says why it cannot go
    openLevelText->SetText(std::to_string(GameManager::ServerGD().GetFisheryOpenLevel(id)));
    if (!IsLocked()) return ShowProgress();

    // Clears what an earlier fishery may have left on the card.
    for (size_t i = 0; i < infoGageList.size(); ++i) ShowGauge(DetailInfo(i), 0, 0);
    bestPointText->SetText("-");
}

void FisheryProgressListItem::ShowProgress()
{
    const Inventory& inventory = Inventory::Instance();
    int bestPoint = 0;
    int missions = 0;
    int stepsDone = 0;
    for (const auto& bait : inventory.GetBaitOnFishery(id)) {
        // The fishery's own bait is no species, so it must not count towards the best point or the
        // missions.
        if (bait->IsFisheryBait()) continue;
        bestPoint = std::max(bestPoint, bait->BestPoint());
        // The current step counts as done once the mission is OVER: step 4 under way gives 3, and
        // step 10 gives 9 until it is OVER, then 10. A reward still waiting to be claimed leaves
        // its step uncounted.
        stepsDone += bait->MissionStep() - (bait->MissionState() == FishMissionState::OVER ? 0 : 1);
        ++missions;
    }
    bestPointText->SetText(std::to_string(bestPoint));

    const auto species = int(GameManager::ServerGD().GetFishesOnFishery(id).size());
    const auto quests = int(GameManager::ServerGD().GetMainQuestDataOnFishery(id).size());
    ShowGauge(DetailInfo::FISHERY_STAR, inventory.GetTotalStarOnFishery(id), species * GameManager::MaxFishStarCount());
    ShowGauge(DetailInfo::CATCHED_FISH, inventory.GetCatchedFishCountOnFishery(id), species);
    // The quest at hand is not finished yet, hence the minus 1: an id ending in 005 gives 4 done.
    // The total is lowered too, so with 8 quests that shows 4 of 7, and the gauge is full once the
    // last quest is reached.
    ShowGauge(DetailInfo::MAIN_QUEST, Quest::Instance().MainQuestOnFishery(id)->ID() % QUEST_ID_STEP - 1, quests - 1);
    ShowGauge(DetailInfo::FISH_QUEST, stepsDone, missions * MISSION_STEPS);
}

void FisheryProgressListItem::ShowGauge(DetailInfo info, int done, int total)
{
    // The enum value is the index, so both lists must follow the order of DetailInfo; at() throws
    // if one is too short.
    infoTextList.at(size_t(info))->SetText(done, total);
    // A total of 0 gives an empty bar instead of a division by zero. The casts keep the fraction:
    // 3 of 4 fills 0.75.
    infoGageList.at(size_t(info))->SetFillAmount(total > 0 ? float(done) / float(total) : 0);
}

void FisheryProgressListItem::OnClickDetail()
{
    // Flipped first, because the animation and the choice of sound both read the new value.
    _isDetail = !_isDetail;
    detailAni->SetBool("detail", _isDetail);
    SoundManager::Instance()->PlayEffect(_isDetail ? showClip : hideClip);
}

void FisheryProgressListItem::OnClickGoFishery()
{
    // The dimmed button can still be pressed, so the lock has to be tested here as well.
    if (IsLocked())
        ToastKey("unopenedfishery");
    else
        UIManager::Instance()->GoBattle(id, GameMode::PVE);
}

TW_BEHAVIOUR(FisheryProgressInfo, Behaviour)
{
    TW_FIELDS(fisheryGrid, progressTemplate);
}

void FisheryProgressInfo::Init()
{
    const auto& fisheries = GameManager::ServerGD().LevelUpFisheryOpen;
    const auto cards = ShowRows(progressList, fisheries.size(), *fisheryGrid, *progressTemplate);
    // The card iterator moves on in the second statement, so the name has to be set before it for
    // both to reach the same card.
    for (auto card = cards.begin(); const ServerLevelUpFisheryOpen& fishery : fisheries) {
        (*card)->SetName(SceneObjectUtil::GetDecimalStringThree(fishery.fisheryID()));
        (*card++)->Set(fishery.fisheryID());
    }
}

} // namespace tw
