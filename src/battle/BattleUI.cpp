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
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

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
    const int64_t term = GameManager::Constants().InterstitialTimeTerm * MILLIS_PER_SECOND;
    return InterstitialsAllowed() && AdsManager::Instance().AdShowTime() + term < UtcTime::NowMillis();
}

} // namespace

TW_BEHAVIOUR(BattleUI, Behaviour)
{
    TW_FIELDS(mainUI, pauseBtnGO, throwClip, smallFishJump, smallFishJumpEnd, spotDmgClip);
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
    UIHooks::Current().pauseKey.Connect(this, [this] {
        if (Battle::battleState == Battle::BATTLE) OnClickPauseBtn();
    });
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
    return Battle::Instance()->startGame ? float(Time::Now() - battleStartTime) : 0;
}

void BattleUI::OnEndBattle(Battle::BattleResult result)
{
    pauseBtnGO->SetActive(false);
    battleTime = result == Battle::BattleResult::GIVE_UP ? 0 : CutToHundredths(float(Time::Now() - battleStartTime));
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
    do {
        co_await EndOfFrame();
        // A refused report leads back to the lobby without a result.
        if (Battle::battleState != Battle::RESULT) co_return;
    } while (!Battle::Instance()->endGameResponse);

    const auto onEnd = WhileAlive([this](bool success) { OnEndShowAd(success); });
    const bool shown =
        ResultInterstitialDue() && AdsManager::Instance().ShowInterstitialAd(AdType::BATTLE_RESULT, onEnd);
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
    pauseBtnGO->SetActive(Battle::battleState == Battle::BATTLE && !paused);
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
    } else if (Battle::battleState == Battle::BATTLE) {
        OnPauseBattle();
    } else {
        Vibration::Instance()->Cancel();
    }
}

} // namespace tw
