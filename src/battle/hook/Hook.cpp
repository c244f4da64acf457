/*
 * Takes the player from a cast to the start of the battle. StartHook waits and OnHookset shows the
 * bite; from there OnHook leads through HookDelay and FishFirstMove into the battle, OnClickNext
 * loops back to StartHook for another fish, and OnClickCancel asks the server to give up. While
 * that answer is pending, the cancelling flag blocks OnHook.
 */
#include "battle/hook/Hook.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/FishData.h"
#include "battle/hook/SonarPanel.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/ReelController.h"
#include "battle/rod/FishLineRenderer.h"
#include "battle/rod/RodController.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/world/ParticleEmitter.h"
#include "foundation/Localization.h"
#include "player/user/UserData.h"
#include "tutorial/GuideManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

// In ticks.
constexpr int SHORTEST_WAIT = 10;
constexpr int LONGEST_WAIT = 29;

constexpr float WAIT_AFTER_NEXT = 0.5f;
constexpr float HOOK_DELAY = 0.1f;

// The fish's first run.
constexpr float RUN_TIME = 0.5f;
constexpr float RUN_DEPTH = 26.4f;
constexpr float RUN_DISTANCE = 50;

ReelController& Reel()
{
    return *BattleUI::Instance()->reelController;
}

} // namespace

TW_BEHAVIOUR(Hook, Behaviour)
{
    TW_FIELDS(hookClip, optionItemPanel, sonarPanel, cancelButton);
    TW_HANDLERS(OnClickCancel, OnClickNext);
}

void Hook::Awake()
{
    HidePanels();
}

void Hook::HidePanels()
{
    optionItemPanel->SetActive(false);
    sonarPanel->SetActive(false);
    cancelButton->SetActive(false);
}

// Exactly 0 asks for a random wait, so a caller cannot use it to mean an immediate bite. The + 1
// keeps 29 ticks within the draw. The wait is stored in a member because the routine reads it from
// there.
void Hook::StartHook(float delayTime)
{
    optionItemPanel->SetActive(true);
    waitingTime = delayTime != 0 ? delayTime : float(Random::Range(SHORTEST_WAIT, LONGEST_WAIT + 1)) * Battle::oneTick;
    StartRoutine(OnHookset());
}

// The bite is shown and the hookset offered before the item is looked at, so the player can strike
// in either case. With a POINT item used, the sonar panel appears; without one, the cancel button
// takes its place.
Routine Hook::OnHookset()
{
    co_await Seconds(waitingTime);

    Battle& battle = *Battle::Instance();
    battle.lureSplash->SetActive(false);
    battle.waterRipple->Play();
    OfferHookset();
    battle.rodAnimator->SetBool("IsBite", true);
    battle.reelAnimator->SetBool("IsBite", true);
    FishLineRenderer::Instance()->StartHookset();

    if (UserData::Instance().UseExpItem(ExpItemType::POINT))
        sonarPanel->Show(*battle.fishData->attribute);
    else
        cancelButton->SetActive(true);
}

// Does nothing while a guide is playing or when there is no guide manager.
void Hook::OfferHookset()
{
    if (GuideManager::Instance() && !GuideManager::IsPlaying())
        Reel().ReelControllerEnbale(ReelController::ReelMode::HOOKSET);
}

void Hook::OnHook()
{
    if (cancelling) return;
    HidePanels();
    Vibration::Instance()->VibrateOnTime(GameManager::Constants().BattleVibrationTime);
    hookDamage = 0;

    Battle::Instance()->rodAnimator->SetBool("IsHook", true);
    Battle::Instance()->rodController->SetBattleRotation();
    SoundManager::Instance()->PlayEffect(hookClip);

    // OnClickNext saves item use without syncing it, so the uses of repeated casts are synced
    // here, or in OnClickCancel if the player gives up.
    UserData::Instance().SaveMyExpItem();
    UserData::Instance().SyncUsingExpItem();
    After(HOOK_DELAY, [this] { HookDelay(); });
}

void Hook::HookDelay()
{
    Battle::battleState = Battle::CATCH;
    FishLineRenderer::Instance()->StartBattle();
    CameraMovement::Instance()->StartHook();
    StartRoutine(FishFirstMove());
}

// ReadyBattle and the indicator's Initialize come before the starting depth and distance are read,
// so the run begins from the values they leave. The battle UI is started only when the run is
// over.
Routine Hook::FishFirstMove()
{
    const Battle& battle = *Battle::Instance();
    battle.rodAnimator->SetFloat("ReleaseSpeed", 1);
    battle.rodAnimator->SetBool("IsPull", false);
    battle.reelAnimator->SetTrigger("StartBattle");
    battle.fishData->ReadyBattle();

    const Ref<FishStateIndicator> indicator = BattleUI::Instance()->fishStateIndicator;
    const Ref<Node> fishPoint = FishLineRenderer::Instance()->fishEndPoint;
    indicator->Initialize();
    const float fromDepth = fishPoint->Position().z;
    const float fromDistance = indicator->CurrentDistance();

    for (float t = 0;; t += Time::DeltaTime()) {
        fishPoint->SetPosition({0, 0, Lerp(fromDepth, RUN_DEPTH, t / RUN_TIME)});
        indicator->SetCurrentDistance(Lerp(fromDistance, RUN_DISTANCE, t / RUN_TIME));
        // Tested after the two writes, so the pass that reaches RUN_TIME still moves the fish. As
        // a loop condition it would end the run a frame short of 26.4 and 50.
        if (t >= RUN_TIME) break;
        co_await NextFrame();
    }
    BattleUI::Instance()->OnStartBattle();
}

// The panels and the reel go first, so that neither a second press nor a strike can come in while
// the server decides.
void Hook::OnClickCancel()
{
    HidePanels();
    cancelling = true;
    Reel().ReelContollerDisable();
    UserData::Instance().SaveMyExpItem();
    UserData::Instance().SyncUsingExpItem(WhileAlive([this] { OnCancelAnswered(true); }),
                                          WhileAlive([this] { OnCancelAnswered(false); }));
}

// The flag is cleared before either outcome, since OnHook would otherwise ignore the hookset
// offered again after a refusal. The fish is then still on offer and the button lets the player
// retry.
void Hook::OnCancelAnswered(bool accepted)
{
    cancelling = false;
    if (accepted) return Battle::Instance()->EndBattle(BattleResult::GIVE_UP);
    OfferHookset();
    cancelButton->SetActive(true);
}

// Without usable items only the sonar panel closes: the reel stays enabled, so the present fish
// can still be hooked. Otherwise OnCast comes before StartHook, because the next bite reads its
// fish from fishData. The reel is shut until that bite offers it again.
void Hook::OnClickNext()
{
    sonarPanel->SetActive(false);
    if (!UserData::Instance().UsableExpItems())
        return ToastManager::Instance()->SetToast(Localization::Get("hook_items_short"));

    UserData::Instance().SaveMyExpItem();
    Battle::Instance()->fishData->OnCast();
    Reel().ReelContollerDisable();
    StartHook(WAIT_AFTER_NEXT);
}

} // namespace tw
