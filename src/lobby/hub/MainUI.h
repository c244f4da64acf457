#pragma once

#include "engine/audio/AudioClip.h"
#include "lobby/hub/LockedUI.h"
#include "ui/stack/StackedUI.h"

#include <set>

namespace tw {

class AdFreeItemInfo;
class Animator;
class BannerPackInfo;
class ChampInfo;
class ExpItemInfo;
class FisherySelectUI;
class FishingFestaInfo;
class MenuSelectUI;
class PassInfo;
class QuickBaitInfo;
class QuickDailyQuestInfo;
class QuickMainQuestInfo;
class RivalBattleInfo;
class RivalInfo;
class SingleMenu;
class TargetBaitInfo;
class ToggleObject;
class UserInfoUI;
enum class AdType;
enum class GameMode;

/// The lobby: what the fishing scene shows between casts, and the bottom of the screen stack. `MainUI::Instance()` is
/// none outside that scene.
class MainUI : public StackedScreen<MainUI> {
public:
    static void Declare(Binder<MainUI>& bind);

    /// The popups that the lobby raises by itself. The values say nothing about their order.
    enum class PopupFlag {
        NONE = 0,
        CARDPACK_OPEN = 1,
        SERVER_NOTICE = 2,
        STARTER_PACK = 4,
        SPECIAL_PACK = 8,
        LEVEL_UP = 16,
        FISHERY_OPEN = 32,
        MAIN_QUEST = 64,
        MY_CHAMP = 128,
        ATTENDANCE = 256,
        ALL = 1024,
    };

    /// Fills everything from the freshly synced models, and opens the lobby on the stack.
    void Init();

    void OnTop() override;

    /// Never closes it: asks whether to leave, or pauses a fight.
    void Back() override;

    bool Visible() const { return panelGO->ActiveSelf(); }
    void SetVisible(bool visible) { panelGO->SetActive(visible); }

    /// A rival battle leaves out everything that would lead away from it.
    void SetGameMode(GameMode mode);

    /// Raises the most urgent waiting popup, if the lobby is on top. Its closing leads here again.
    void CheckAutoPopup();
    void CreatePopup(PopupFlag flag);

    int ExpItemLockedLevel() const { return lockedUIList.at(0)->level; }
    int ChampLockedLevel() const { return lockedUIList.at(1)->level; }
    int RivalLockedLevel() const { return lockedUIList.at(2)->level; }

    // Each of these brings one part up to date with its model.
    void InitStore();
    void InitMyChampRanking();
    void InitGameEvent();
    void UpdateAttendanceEvent();
    void UpdateFishingFestaEvent();
    void UpdateRecyclingGame();
    void UpdateAdFreeItem(AdType type);
    void UpdateRivalStatus();
    void UpdateSeasonPassAlarm();
    void UpdateFisherySelect();
    void RefreshTackle();
    void CheckFishMission();
    void CheckFishyStar();

    /// Asks the server for the player's standing in the championship, which also announces a gained level.
    void UpdateChampStatus(Action onEnd);
    void SetMyRanking(int rank);

    void SetFishMissionDot(bool on) { SetSingleMenuButtonDot(*fishMissionDot, on); }
    void SetFisheryStarDot(bool on) { SetSingleMenuButtonDot(*fisheryStarDot, on); }
    void SetDailyQuestDot(bool on) { SetSingleMenuButtonDot(*dailyQuestDot, on); }
    void SetFreeCardpackDot(bool on) { freeCardpackDot->SetActive(on); }
    void SetFreeGachaDot(bool on) { freeGachaDot->SetActive(on); }
    void SetRecyclingGameDot(bool on) { recyclingGameDot->SetActive(on); }
    void SetChampDot(bool on) { champDot->SetActive(on); }
    void SetMenuDot(bool on) { menuDot->SetActive(on); }
    void SetRivalDot(bool on) { rivalDot->SetActive(on); }
    void SetSeasonPassDot(bool on) { seasonPassDot->SetActive(on); }

    /// The way out of a fight stands beside the pause button, once the tutorial, whose fights are scripted, is done.
    void SetExitBattleShown(bool shown);

    // The buttons that the tutorial presses too.
    void OnStartCasting();
    void OnClickGear();
    void OnClickStore();
    void OnClickMinigame_Recycling();

    Ref<UserInfoUI> userInfoUI;
    Ref<MenuSelectUI> menuSelectUI;
    Ref<FisherySelectUI> fisherySelectUI;
    Ref<QuickBaitInfo> quickBaitInfo;
    Ref<ExpItemInfo> expItemInfo;
    Ref<QuickMainQuestInfo> quickMainQuestInfo;
    Ref<QuickDailyQuestInfo> quickDailyQuestInfo;
    Ref<ChampInfo> champInfo;
    Ref<RivalInfo> rivalInfo;
    Ref<RivalBattleInfo> rivalBattleInfo;
    Ref<PassInfo> passInfo;
    Ref<AdFreeItemInfo> freeCardpackInfo;
    Ref<AdFreeItemInfo> freeGachaInfo;
    Ref<FishingFestaInfo> fishingFestaInfo;
    Ref<TargetBaitInfo> targetBaitInfo;
    Ref<BannerPackInfo> starterPackInfo;
    Ref<BannerPackInfo> legendPackInfo;

    /// Played when the lure lands.
    AudioClip baitEffectClip;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void RefreshPanels();
    void ForeseePictures();
    void ResetIdleHint();
    void SetSingleMenuButtonDot(Node& dot, bool on);
    void CheckBaitUpgrade();
    void CheckStoreDot();
    void UpdateOffers(GameMode mode);
    bool IsTakenUp() const;
    void RaiseWaitingPopup();
    PopupFlag ChoosePopup();
    void OfferSpecialPack();
    void OnSyncMyQuestMain();

    void OnClickBait();
    void OnClickAquarium();
    void OnClickFisheryStar();
    void OnClickFisheryRanking();
    void OnClickUserInfo();
    void OnClickFishMission();
    void OnClickAttendance();
    void OnClickFisherySelect();
    void OnClickMenu();
    void OnClickFreeCardpack();
    void OnClickFreeGacha();
    void OnExitBattle();

    std::vector<Ref<LockedUI>> lockedUIList;
    Ref<Node> fishMissionDot;
    Ref<Node> fisheryStarDot;
    Ref<Node> freeCardpackDot;
    Ref<Node> storeDot;
    Ref<Node> dailyQuestDot;
    Ref<Node> champDot;
    Ref<Node> menuDot;
    Ref<Node> attendanceEventDot;
    Ref<Node> rivalDot;
    Ref<Node> seasonPassDot;
    Ref<Node> recyclingGameDot;
    Ref<Node> freeGachaDot;

    Ref<Node> panelGO;
    Ref<ToggleObject> topBarToggle;
    Ref<Animator> storeAni;
    Ref<Node> startGuideGO;
    Ref<SingleMenu> singleMenu;
    Ref<Node> singleMenuGO;
    Ref<Node> fisheryStarGO;
    Ref<Node> quickFishMissinGO;
    Ref<Node> multiMenuGO;
    Ref<Node> attendanceEventGO;
    Ref<Node> attendanceRewardableGO;
    Ref<Node> exitBattleGO;

    /// The last touch or key press, on the server's clock.
    int64_t touchTime = 0;
    PopupFlag currentPopup = PopupFlag::NONE;
    bool autoPopupWaiting = false;
    /// The fisheries whose fish have been asked to be drawn ahead.
    std::set<uint16_t> fishForeseenOn;
};

} // namespace tw
