/*
 * Leads a fight from the cast to the catch result by switching the battle's widgets and pause
 * button and by timing the fight. OnStartBattle stamps the start and shows the gauges; OnEndBattle
 * takes battleTime from that stamp and hides them. OnWaitResult then polls until the report is
 * answered, shows an interstitial if one is due and opens the result, and SetResultOK resets the
 * battle and enters the lobby. Battle::battleState, which other classes set too, decides whether a
 * pause is possible and whether the wait for a result goes on.
 */
#include "battle/BattleUI.h"

#include "battle/ceremony/BattleCeremony.h"
#include "battle/ceremony/FishingResult.h"
#include "battle/developer/InfoDisplay.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/hook/Hook.h"
#include "battle/hud/BattleGauges.h"
#include "battle/reel/FeverArea.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/FleeIndicator.h"
#include "battle/reel/JumpIndicator.h"
#include "battle/reel/ReelController.h"
#include "battle/reel/TensionGauge.h"
#include "battle/result/ResultPvE.h"
#include "battle/rod/FishLineRenderer.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "foundation/PrefKey.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"
#include "player/ads/AdsManager.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

// Cuts rather than rounds: 12.349 becomes int(1234.9) = 1234 and then 12.34.
float CutToHundredths(float seconds)
{
    return float(int(seconds * 100)) / 100;
}

bool InterstitialsAllowed()
{
    constexpr int FIRST_LEVEL_WITH_ADVERTS = 2;
    return !GuideManager::IsPlaying() && AdsManager::Instance().InterstitialAdEnabled() &&
           UserData::Instance().Level() >= FIRST_LEVEL_WITH_ADVERTS;
}

bool ResultInterstitialDue()
{
    // The constant is in seconds and the clock in milliseconds. With a term of 180 and the last
    // advert at 1,000,000, the next is due once the clock has passed 1,180,000.
    const int64_t term = GameManager::Constants().InterstitialTimeTerm * MILLIS_PER_SECOND;
    return InterstitialsAllowed() && AdsManager::Instance().AdShowTime() + term < UtcTime::NowMillis();
}

} // namespace

TW_BEHAVIOUR(BattleUI, Behaviour)
{
    TW_FIELDS(mainUI, pauseBtnGO, throwClip, smallFishJump, smallFishJumpEnd, spotDmgClip);
    TW_FIELDS(battleGagues, tensionGauge, feverGauge, spotGenerator, reelController, fishStateIndicator);
    TW_FIELDS(jumpIndicator, fleeIndicator, hook, pveResult, battleGaugeGO);
    TW_HANDLERS(OnClickPauseBtn);
}

void BattleUI::Awake()
{
    SingletonBehaviour::Awake();

    // The level-up popup compares against these.
    if (!Prefs::HasKey(PrefKey::UserLevel)) {
        Prefs::SetInt(PrefKey::UserLevel, UserData::Instance().Level());
        Prefs::SetInt(PrefKey::ChargeEnergyMax, UserData::Instance().ChargeEnergyMax());
    }
    battleGaugeGO->SetActive(false);
    pveResult->SetActive(false);
    spotGenerator->Init();
    reelController->ReelContollerDisable();
    mainUI->SetVisible(false);
    InfoDisplay::CreateIfAsked(GetNode());
    // The key can arrive at any moment of the scene, so the state is tested on each press and not
    // when connecting.
    UIHooks::Current().pauseKey.Connect(this, [this] {
        if (Battle::battleState == Battle::BATTLE) OnClickPauseBtn();
    });
}

void BattleUI::OnCast()
{
    Battle& battle = *Battle::Instance();
    battle.fishData->OnCast();
    mainUI->SetVisible(false);
    FishLineRenderer::Instance()->OnCast();
    battle.rodAnimator->SetBool("IsCast", true);
    battle.reelAnimator->SetBool("IsCast", true);
}

void BattleUI::OnWaitHook(float delayTime)
{
    hook->StartHook(delayTime);
}

void BattleUI::OnStartBattle()
{
    feverGauge->StartBattle();
    reelController->StartBattle();
    battleGaugeGO->SetActive(true);
    // Stamped before Battle::StartBattle, so that PlayBattleTime does not measure from the
    // previous fight's start once startGame is set.
    battleStartTime = Time::Now();
    tensionGauge->OnStartBattle();
    Battle::Instance()->StartBattle();
    // Comes last because it reads battleState: the pause button appears only if that is BATTLE by
    // now.
    SetBattlePause(false);
}

float BattleUI::PlayBattleTime() const
{
    return Battle::Instance()->startGame ? float(Time::Now() - battleStartTime) : 0;
}

void BattleUI::OnEndBattle(Battle::BattleResult result)
{
    ShowPauseButton(false);
    // Reads the clock directly, since PlayBattleTime gives 0 as soon as startGame is cleared. A
    // fight given up counts as 0 seconds.
    battleTime = result == Battle::BattleResult::GIVE_UP ? 0 : CutToHundredths(float(Time::Now() - battleStartTime));
    HideBattleHud();
    Battle::Instance()->StopAllParticles();
}

void BattleUI::OnFishDie()
{
    Vibration::Instance()->Cancel();
    fishStateIndicator->SetFishState(FishBattleState::STUN);
    HideBattleHud();
}

void BattleUI::HideBattleHud()
{
    battleGaugeGO->SetActive(false);
    fishStateIndicator->SetEnabled(false);
    reelController->ReelContollerDisable();
    feverGauge->SetDisplay(false);
}

void BattleUI::OnWaitResult()
{
    StartRoutine(WaitResult());
}

Routine BattleUI::WaitResult()
{
    // Waits for at least one frame even if the answer is already there. The state is tested before
    // endGameResponse on each pass, so leaving RESULT ends the wait first.
    do {
        co_await EndOfFrame();
        // A refused report leads back to the lobby without a result.
        if (Battle::battleState != Battle::RESULT) co_return;
    } while (!Battle::Instance()->endGameResponse);

    const auto onEnd = WhileAlive([this](bool success) { OnEndShowAd(success); });
    const bool shown =
        ResultInterstitialDue() && AdsManager::Instance().ShowInterstitialAd(AdType::BATTLE_RESULT, onEnd);
    // With an advert on show, its callback opens the result. Otherwise the result opens at once,
    // and false leaves the time of the last advert alone.
    if (!shown) OnEndShowAd(false);
}

void BattleUI::OnEndShowAd(bool success)
{
    // Only a successful advert restarts the term, so after a failed one the next result can try
    // again.
    if (success) AdsManager::Instance().SetAdShowTime(UtcTime::NowMillis());
    pveResult->SetResult();
}

void BattleUI::SetResultOK()
{
    BattleCeremony::Instance()->EndCeremony();
    FishingResult::Instance()->SetResultEnable(false);
    FishLineRenderer::Instance()->fish->EndBattle();
    Battle::Instance()->Init();
    EnterLobby();
}

// Changes the flag and the button but not the time scale, which OnPauseBattle and OnResumeBattle
// set themselves.
void BattleUI::SetBattlePause(bool paused)
{
    bBattlePause = paused;
    ShowPauseButton(Battle::battleState == Battle::BATTLE && !paused);
}

void BattleUI::ShowPauseButton(bool shown)
{
    pauseBtnGO->SetActive(shown);
    mainUI->SetExitBattleShown(shown);
}

void BattleUI::OnPauseBattle()
{
    // A second pause would open a second popup. If something else has stopped the time, a pause is
    // refused too, because OnResumeBattle would set it running again.
    if (bBattlePause || Time::Scale() == 0) return;
    SetBattlePause(true);
    Time::SetScale(0);
    SoundManager::Instance()->StopBg();
    reelController->StopReelClip();
    // A fever is stopped through the reel controller with the same flag that OnResumeBattle passes
    // to start it again, so the two branches have to stay paired.
    if (feverGauge->Fevering())
        reelController->StopFever(true);
    else
        Vibration::Instance()->Cancel();
    PopupManager::Instance()->ShowPopup("", Localization::Get("pause"), PopupType::OK,
                                        WhileAlive([this] { OnResumeBattle(); }));
}

void BattleUI::OnResumeBattle()
{
    Time::SetScale(1);
    SetBattlePause(false);
    SoundManager::Instance()->PlayBg();
    reelController->ResumeReelClip();
    if (feverGauge->Fevering())
        reelController->StartFever(true);
    else if (!reelController->AutoFishing())
        reelController->OnPress(false);
}

void BattleUI::OnApplicationPause(bool paused)
{
    Platform::CrashLog().Log(paused ? "PAUSE_GAME" : "RESUME_GAME");
    if (!paused) {
        // This advert is not held to the term that ResultInterstitialDue tests, and it does not
        // restart that term.
        if (InterstitialsAllowed() && !AdsManager::Instance().CheckShowAd())
            AdsManager::Instance().ShowInterstitialAd(AdType::GAME_RESUME);
    } else if (Battle::battleState == Battle::BATTLE) {
        // Coming back to the app does not resume the fight: the popup opened here stays until the
        // player confirms it.
        OnPauseBattle();
    } else {
        Vibration::Instance()->Cancel();
    }
}

} // namespace tw
