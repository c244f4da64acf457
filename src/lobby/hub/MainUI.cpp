/*
 * Runs the lobby's main screen. Init fills the panels and opens it, and OnTop brings them up to
 * date when the screen comes to the top with the battle state at READY. SetGameMode switches
 * between the single and the rival layout, and OnTop applies it again each time it gets that far.
 * ForeseePictures only asks for pictures ahead of need, while Update allows them to be made in
 * idle, uncovered frames. Update also drives the hint that appears after a spell without input.
 */
#include "lobby/hub/MainUI.h"

#include "battle/Battle.h"
#include "battle/hud/ExpItemInfo.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/paint/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/UtcTime.h"
#include "gear/bait/QuickBaitInfo.h"
#include "lobby/events/FishingFestaInfo.h"
#include "lobby/hub/MenuSelectUI.h"
#include "lobby/hub/SingleMenu.h"
#include "lobby/profile/UserInfoUI.h"
#include "lobby/quick/QuickDailyQuestInfo.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "rival/champ/ChampInfo.h"
#include "rival/match/RivalBattleInfo.h"
#include "rival/match/RivalInfo.h"
#include "store/free/AdFreeItemInfo.h"
#include "store/offers/BannerBaitInfo.h"
#include "store/offers/BannerPackInfo.h"
#include "store/pass/PassInfo.h"
#include "tutorial/GuideManager.h"
#include "ui/UIHooks.h"
#include "ui/UIIcons.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {
// Five seconds without input bring up the start hint.
constexpr int64_t IDLE_MILLIS = 5000;
}

TW_BEHAVIOUR(MainUI, StackedUI)
{
    TW_FIELDS(lockedUIList, panelGO, topBarToggle, storeAni, startGuideGO, baitEffectClip);
    TW_FIELDS(singleMenu, singleMenuGO, fisheryStarGO, quickFishMissinGO, multiMenuGO);
    TW_FIELDS(attendanceEventGO, attendanceRewardableGO, exitBattleGO);
    TW_FIELDS(fishMissionDot, fisheryStarDot, freeCardpackDot, storeDot, dailyQuestDot, champDot, menuDot);
    TW_FIELDS(attendanceEventDot, rivalDot, seasonPassDot, recyclingGameDot, freeGachaDot);

    TW_FIELDS(userInfoUI, fishingFestaInfo, menuSelectUI, fisherySelectUI, expItemInfo, quickMainQuestInfo,
              quickDailyQuestInfo);

    TW_FIELDS(quickBaitInfo);

    TW_FIELDS(champInfo, rivalInfo, rivalBattleInfo);
    TW_FIELDS(passInfo, freeCardpackInfo, freeGachaInfo, targetBaitInfo, starterPackInfo, legendPackInfo);

    TW_HANDLERS(OnClickFreeCardpack, OnClickFreeGacha);
    TW_HANDLERS(OnStartCasting, OnClickGear, OnClickBait, OnClickAquarium, OnClickStore, OnClickFisherySelect);
    TW_HANDLERS(OnClickFisheryStar, OnClickFisheryRanking, OnClickFishMission, OnClickUserInfo, OnClickMenu);
    TW_HANDLERS(OnClickAttendance, OnClickMinigame_Recycling, OnExitBattle);
}

void MainUI::Awake()
{
    StackedScreen::Awake();
    // A change of bait reaches the tackle panels through this signal, without waiting for OnTop.
    UIHooks::Current().baitEquipped.Connect(this, &MainUI::RefreshTackle);
}

void MainUI::OnEnable()
{
    if (GameManager::gameMode() == GameMode::PVE) {
        fisherySelectUI->Hide();
        menuSelectUI->Hide();
    }
}

void MainUI::Init()
{
    // Hidden first, so that a check further down can light a mark without its being cleared again.
    for (const auto& mark : {startGuideGO, freeCardpackDot, champDot, menuDot, recyclingGameDot})
        mark->SetActive(false);
    quickDailyQuestInfo->RefreshQuest();
    Quest::Instance().CheckDailyQuestAlarm();
    CheckFishMission();
    CheckFishyStar();
    InitStore();
    InitMyChampRanking();
    InitGameEvent();
    rivalInfo->Set();
    passInfo->Set();
    expItemInfo->UpdateItem();
    UpdateOffers(GameManager::gameMode());
    // Comes last, so that the screen opens with its panels already filled.
    Open();
}

void MainUI::OnTop()
{
    StackedScreen::OnTop();
    // In any other battle state only the base class's part runs: no music, panel refresh or popup.
    if (Battle::battleState != Battle::READY) return;

    SoundManager::Instance()->PlayBg();
    ResetIdleHint();
    for (const Ref<LockedUI>& locked : lockedUIList) locked->Refresh();

    UIManager& ui = *UIManager::Instance();
    // The answer is needed twice: a shortcut that ran skips the panel refresh here, and further
    // down it takes the place of the guide.
    const bool ranShortcut = ui.LoadShortcutUI();
    if (!ranShortcut) RefreshPanels();
    SetGameMode(GameManager::gameMode());

    if (GameManager::gameMode() == GameMode::PVE) ForeseePictures();

    // Only one of the two is asked, and automatic popups get their turn only when it reports
    // nothing over the lobby.
    const bool covered = ranShortcut ? ui.CheckShortcutOpenUI() : GuideManager::Instance()->StartGuide();
    if (!covered) CheckAutoPopup();
}

// The fish of the open fisheries and the fisheries' views take many frames to make the first time, so the lobby makes
// them while nothing else is made, the current fishery's fish first: the fish at about the largest that a screen shows
// them, which shrinks them from that at once.
void MainUI::ForeseePictures()
{
    constexpr float LARGEST_FISH = 2;
    // The current fishery leads the list and may come up again in the loop below. The set drops
    // the repeat.
    std::vector<uint16_t> fisheries{StageManager::Instance().CurrentFisheryID()};
    for (const ServerLevelUpFisheryOpen& opening : GameManager::ServerGD().LevelUpFisheryOpen)
        if (Quest::Instance().GetFisheryLockStatus(opening.fisheryID()) != FisheryStatus::LOCKED)
            fisheries.push_back(opening.fisheryID());
    for (const uint16_t fishery : fisheries) {
        // The set outlives the call, so coming back to the lobby asks only for fisheries that were
        // not on the list before.
        if (!fishForeseenOn.insert(fishery).second) continue;
        // The first stands for any fish.
        std::vector<uint16_t> fish{0};
        for (const ServerFishData* row : GameManager::ServerGD().GetFishesOnFishery(fishery))
            fish.push_back(row->FishID);
        for (const uint16_t id : fish) {
            const Sprite icon = UIIcons::GetSpriteWithFishAtlas(id);
            // The size is in pixels: a sprite of 100 by 50 on a canvas with 1.5 pixels per unit is
            // asked for at 300 by 150.
            if (icon) Painter::Foresee(icon, icon.NativeSize() * LARGEST_FISH * Canvas::PixelsPerUnit());
        }
    }
    fisherySelectUI->ForeseePictures();
}

void MainUI::RefreshPanels()
{
    RefreshTackle();
    quickMainQuestInfo->Refresh();
    CheckBaitUpgrade();
    CheckStoreDot();
}

// Kept apart from RefreshPanels because the bait signal needs just these two panels.
void MainUI::RefreshTackle()
{
    quickBaitInfo->Refresh();
    expItemInfo->Refresh();
}

void MainUI::SetGameMode(GameMode mode)
{
    const bool rival = mode == GameMode::RIVAL;
    // The flag serves as the index: 0 is the single bar and 1 the rival one.
    topBarToggle->SetToggleObject(rival);
    rival ? rivalBattleInfo->SetEnable() : rivalBattleInfo->SetDisable();
    for (const auto& group : {singleMenuGO, multiMenuGO, quickFishMissinGO, fisheryStarGO}) group->SetActive(!rival);

    rival ? quickMainQuestInfo->SetDisable() : quickMainQuestInfo->SetEnable();
    quickDailyQuestInfo->SetActive(!rival);
    // Init has already done this for the mode of that time. It is repeated here because the mode
    // can differ by now.
    UpdateOffers(mode);

    if (rival) {
        fishingFestaInfo->SetEnable(FishingFestaInfo::ViewType::BATTLE);
        // Hidden outright in a rival game. In the other branch UpdateAttendanceEvent takes over,
        // so leaving rival mode must go through it.
        attendanceEventGO->SetActive(false);
    } else {
        fishingFestaInfo->SetDisable();
        UpdateAttendanceEvent();
        UpdateRecyclingGame();
    }
}

void MainUI::Update()
{
    // What the lobby asks for ahead is made only while it shows, idle and uncovered.
    if (IsTop() && Battle::battleState == Battle::READY && !UIManager::Instance()->IsCovered())
        Painter::AllowForesight();
    // Stands before the return below, so a lobby that is covered or a player without energy does
    // not hold it back.
    RaiseWaitingPopup();
    // Without energy neither branch below runs: a hint that already shows stays, and a new one
    // does not appear.
    if (!IsTop() || UserData::Instance().Energy() < 1) return;
    // A held pointer counts in each frame, so a long press never passes for idling. An unfinished
    // guide restarts the wait in the same way.
    if (Input::PointerHeld() || Input::PointerWentDown() || Input::AnyKeyDown() || GuideManager::IsUnfinished())
        ResetIdleHint();
    else if (UtcTime::NowMillis() - touchTime > IDLE_MILLIS)
        startGuideGO->SetActive(true);
}

void MainUI::ResetIdleHint()
{
    // The clock and the hint are reset together. With the old time kept, the next idle frame would
    // bring the hint straight back.
    touchTime = UtcTime::NowMillis();
    startGuideGO->SetActive(false);
}

} // namespace tw
