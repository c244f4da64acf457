#include "battle/BattleUI.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "foundation/PrefKey.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"
#include "player/ads/AdsManager.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

bool InterstitialsAllowed()
{
    constexpr int FIRST_LEVEL_WITH_ADVERTS = 2;
    return !GuideManager::IsPlaying() && AdsManager::Instance().InterstitialAdEnabled() &&
           UserData::Instance().Level() >= FIRST_LEVEL_WITH_ADVERTS;
}

bool ResultInterstitialDue()
{
    const int64_t term = GameManager::Constants().InterstitialTimeTerm * MILLIS_PER_SECOND;
    return InterstitialsAllowed() && AdsManager::Instance().AdShowTime() + term < UtcTime::NowMillis();
}

} // namespace

TW_BEHAVIOUR(BattleUI, Behaviour)
{
    TW_FIELDS(mainUI, throwClip, smallFishJump, smallFishJumpEnd, spotDmgClip);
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
    mainUI->SetVisible(false);
}

void BattleUI::OnCast()
{
    mainUI->SetVisible(false);
}

void BattleUI::OnWaitHook(float) {}

void BattleUI::OnStartBattle()
{
    battleStartTime = Time::Now();
    SetBattlePause(false);
}

float BattleUI::PlayBattleTime() const
{
    return float(Time::Now() - battleStartTime);
}

void BattleUI::OnEndBattle(BattleResult)
{
    battleTime = float(int(float(Time::Now() - battleStartTime) * 100)) / 100;
    HideBattleHud();
}

void BattleUI::OnFishDie()
{
    Vibration::Instance()->Cancel();
    HideBattleHud();
}

void BattleUI::HideBattleHud() {}

void BattleUI::OnWaitResult()
{
    StartRoutine(WaitResult());
}

Routine BattleUI::WaitResult()
{
    co_await EndOfFrame();
    const auto onEnd = WhileAlive([this](bool success) { OnEndShowAd(success); });
    const bool shown = ResultInterstitialDue() && AdsManager::Instance().ShowInterstitialAd(AdType::BATTLE_RESULT, onEnd);
    if (!shown) OnEndShowAd(false);
}

void BattleUI::OnEndShowAd(bool success)
{
    if (success) AdsManager::Instance().SetAdShowTime(UtcTime::NowMillis());
}

void BattleUI::SetResultOK()
{
    EnterLobby();
}

void BattleUI::SetBattlePause(bool paused)
{
    bBattlePause = paused;
}

void BattleUI::OnPauseBattle()
{
    if (bBattlePause || Time::Scale() == 0) return;
    SetBattlePause(true);
    Time::SetScale(0);
    SoundManager::Instance()->StopBg();
    PopupManager::Instance()->ShowPopup("", Localization::Get("pause"), PopupType::OK,
                                        WhileAlive([this] { OnResumeBattle(); }));
}

void BattleUI::OnResumeBattle()
{
    Time::SetScale(1);
    SetBattlePause(false);
    SoundManager::Instance()->PlayBg();
}

void BattleUI::OnApplicationPause(bool paused)
{
    Platform::CrashLog().Log(paused ? "PAUSE_GAME" : "RESUME_GAME");
    if (!paused) {
        if (InterstitialsAllowed() && !AdsManager::Instance().CheckShowAd())
            AdsManager::Instance().ShowInterstitialAd(AdType::GAME_RESUME);
    } else {
        Vibration::Instance()->Cancel();
    }
}

} // namespace tw
