/*
 * Fills the star screen of one fishery and answers its buttons. Init draws the header and the star
 * count, then the fish rows, the level line with its rewards, the bait detail and the scroll
 * position. The later steps read _fisheryID, so it is stored before them, and SetFocusedFish walks
 * the rows that InitFishStar has filled. The handlers change the focus, equip the bait in view or
 * leave through Back, with onBack carrying what is to happen on the way out.
 */
#include "fishery/stars/FisheryStarUI.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishery/select/FisherySelectUI.h"
#include "fishery/stars/FishStarListItem.h"
#include "fishery/stars/FisheryLevelListItem.h"
#include "fishery/stars/RewardRows.h"
#include "foundation/SceneObjectUtil.h"
#include "gear/bait/DetailBaitListItem.h"
#include "lobby/hub/MainUI.h"
#include "player/fishery/FisheryStar.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "ui/UIManager.h"
#include "ui/lists/Rows.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

/// The level line's length up to the first level, and its thickness.
constexpr float LINE_LEAD = 230;
constexpr float LINE_THICKNESS = 8;

/// How far the track is scrolled at the first level.
constexpr float SCROLL_LEAD = 150;

// Does nothing while there is no lobby.
void RefreshLobbyDot()
{
    if (MainUI* lobby = MainUI::Instance()) lobby->CheckFishyStar();
}

} // namespace

TW_BEHAVIOUR(FisheryStarUI, StackedUI)
{
    TW_FIELDS(fishStarGrid, fishStarTemplate, fisheryLevelGrid, fisheryLevelTemplate, levelLineBg, levelGage);
    TW_FIELDS(detailViewItem, fisheryTitleText, fisheryIcon, fisheryDescText, fisheryNameText, starCountText);
    TW_FIELDS(fisherySelectUI, bgm);
    TW_HANDLERS(OnCloseDetailView, OnClickGoFishing, OnClickGoStore, OnClickFisherySelect);
}

void FisheryStarUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
    fisherySelectUI->Hide();
}

void FisheryStarUI::Init(uint16_t fisheryId)
{
    // Tested before Open, so that a further Init on a screen that is already open does not connect
    // the refresh a second time.
    if (!IsOpen()) onBack.Connect(RefreshLobbyDot);
    Open();
    _fisheryID = fisheryId;
    fisheryTitleText->SetText(UIManager::FisheryTitleWithIndex(fisheryId));
    fisheryIcon->SetSprite(UIManager::FisheryIconName(fisheryId));
    fisheryDescText->SetKey(Format("fishery{0}_desc", fisheryId));
    fisheryNameText->SetText(UIManager::FisheryTitle(fisheryId));

    const int starTotal = Inventory::Instance().GetTotalStarOnFishery(fisheryId);
    const auto species = int(GameManager::ServerGD().GetFishesOnFishery(fisheryId).size());
    // With 12 species, a maximum of 5 stars each and 20 stars won, this reads "20/60".
    starCountText->SetText(Format("{0}/{1}", starTotal, species * GameManager::MaxFishStarCount()));

    InitFishStar();
    InitFisheryLevel(starTotal);
    SetFocusedFish(0);
    ScrollToCurrentLevel();
}

void FisheryStarUI::InitFishStar()
{
    auto baits = Inventory::Instance().GetBaitOnFishery(_fisheryID);
    // The fishery's own bait gets no row here; SetFocusedFish shows it when the focus is 0.
    std::erase_if(baits, [](const auto& bait) { return bait->IsFisheryBait(); });
    // Highest FishSorting first; baits that tie keep the order in which the inventory gave them.
    StableSort(baits, std::greater(), &EncInvenBait::FishSorting);

    const auto rows = ShowRows(fishStarList, baits.size(), *fishStarGrid, *fishStarTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        FishStarListItem& row = *rows[i];
        row.SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(i)));
        row.Set(*baits[i], [this, fishId = baits[i]->FishID()](const ListItem&) { SetFocusedFish(fishId); });
        // The loop goes on after a match, so a fish with several star steps taken has each of them
        // marked.
        for (const FishStarRewardData& taken : FisheryStar::Instance().MyFishStarReward())
            if (taken.FishID == row.FishID()) row.InitReward(taken.StarCnt);
    }
    // Follows the loop, so that Rewardable is asked of rows whose taken rewards are already
    // marked. Only the order on screen changes; fishStarList stays sorted as above.
    MoveClaimableToFront(rows, &FishStarListItem::Rewardable);
}

void FisheryStarUI::InitFisheryLevel(int starTotal)
{
    const auto rewards = GameManager::ServerGD().GetFisheryLevelRewardData(_fisheryID);
    const auto* const reached = GameManager::ServerGD().GetFisheryBaitLevelDataByTotalStar(starTotal);
    // With a gap of 200, level 1 lies at 230 and level 3 at 230 + 200 * 2 = 630. The cast comes
    // before the subtraction because a level of 0 would wrap around in size_t.
    const auto lineTo = [this](size_t level) {
        return Vec2(LINE_LEAD + fisheryLevelGrid->GetFlow().gap.x * (float(level) - 1), LINE_THICKNESS);
    };
    levelLineBg->SetSize(lineTo(rewards.size()));
    // Without level data for the star total, the gauge is drawn as long as the line behind it.
    levelGage->SetSize(lineTo(reached ? reached->FisheryLv : rewards.size()));

    const auto rows = ShowRows(fisheryLevelList, rewards.size(), *fisheryLevelGrid, *fisheryLevelTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        FisheryLevelListItem& row = *rows[i];
        row.SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(i)));
        row.Set(*rewards[i]);
        for (const FisheryLevelRewardData& taken : FisheryStar::Instance().MyFisheryLevelReward())
            if (taken.FisheryID == row.FisheryID() && taken.FisheryLv == row.FisheryLevel())
                row.InitReward(FisheryLevelListItem::RewardState::COMPLETE);
    }
}

// Follows the level of the fishery's own bait, not the star total that sets the gauge. With a gap
// of 200, a bait of level 3 puts the track at -(150 + 200 * 2) = -550; without a bait it stands as
// for level 1.
void FisheryStarUI::ScrollToCurrentLevel()
{
    const auto bait = Inventory::Instance().GetFisheryBaitOnFishery(_fisheryID);
    const float levelsPassed = bait ? float(bait->Level() - 1) : 0;
    fisheryLevelGrid->SetAnchoredPosition({-(SCROLL_LEAD + fisheryLevelGrid->GetFlow().gap.x * levelsPassed), 0});
}

void FisheryStarUI::SetFocusedFish(uint16_t fishId)
{
    _focusedFishID = fishId;
    for (const auto& row : fishStarList) row->SetFocusing(row->FishID() == fishId);

    const Inventory& inventory = Inventory::Instance();
    const auto bait = fishId ? inventory.GetBaitByFishID(fishId) : inventory.GetFisheryBaitOnFishery(_fisheryID);
    // When the inventory has no such bait, the detail view keeps what it last showed.
    if (bait) detailViewItem->Set(*bait);
}

void FisheryStarUI::OnClickGoFishing()
{
    // The answer comes later, when the screen may be gone, so the callback that uses `this` is
    // wrapped in WhileAlive.
    EquipBaitToFish(detailViewItem->idx, WhileAlive([this] { Back(); }));
}

void FisheryStarUI::OnClickGoStore()
{
    // Connected before Back is called, or the store would miss this closing.
    onBack.Connect(Store::GoCardpackStore);
    Back();
}

void FisheryStarUI::OnClickFisherySelect()
{
    fisherySelectUI->Show();
}

} // namespace tw
