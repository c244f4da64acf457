/*
 * Turns presses and drags on the reel into casting, hooking and fighting, according to Battle's
 * state. During a fight Update steers the rod, deals damage on a timer, and reels by hand or
 * automatically; both ways go through Fight, which runs tension, fever spot and distance in that
 * order. The flag isPress is shared by the pointer handlers, the fever and the spent-fish rule, so
 * it can be set with no finger down. Idling hands the reel to automatic play, and a press takes it
 * back.
 */
#include "battle/reel/ReelController.h"

#include "art/fish/FishLook.h"
#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/CastingEnergy.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/hook/Hook.h"
#include "battle/hud/BattleGauges.h"
#include "battle/reel/AutoPress.h"
#include "battle/reel/FeverArea.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/FleeIndicator.h"
#include "battle/reel/JumpIndicator.h"
#include "battle/reel/TensionGauge.h"
#include "battle/rod/FishLineRenderer.h"
#include "battle/rod/RodController.h"
#include "data/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "foundation/UtcTime.h"
#include "player/user/UserData.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

/// Once the game has set off for another fishery, this scene still shows for a while, but a cast would draw a fish
/// that it does not hold.
bool InTheScenesFishery()
{
    const FishLineRenderer* line = FishLineRenderer::Instance();
    // With no line or no fish there is nothing to contradict the cast, so it is allowed.
    return !line || !line->fish || line->fish->HoldsCurrentFishery();
}

constexpr float REEL_VOLUME = 0.6f;
constexpr float RELEASE_SPEED = 2;

bool Fighting()
{
    return Battle::battleState == Battle::BATTLE;
}

BattleUI& Hud()
{
    return *BattleUI::Instance();
}

FishData& HookedFish()
{
    return *Battle::Instance()->fishData;
}

Fish& FishView()
{
    return *FishLineRenderer::Instance()->fish;
}

} // namespace

TW_BEHAVIOUR(ReelController, CachedBehaviour)
{
    TW_FIELDS(face, audioSource, reelClip, feverReelClip, reelReleaseClip, biteClip);
}

void ReelController::Awake()
{
    audioSource->SetLoop(true);
    audioSource->SetVolume(REEL_VOLUME);
}

void ReelController::OnPointerDown(const Pointer& pointer)
{
    if (Fighting()) {
        nowDragPosition = pointer.position;
        face->MarkDrag(pointer.position);
    }
    OnPress(true);
}

void ReelController::OnDrag(const Pointer& pointer)
{
    if (Fighting() && face->KnobShown()) nowDragPosition = pointer.position;
}

void ReelController::OnPointerUp(const Pointer&)
{
    if (Fighting()) {
        // The knob went from under the finger, and the reel now turns by itself.
        if (!face->KnobShown()) return;
        nowDragPosition.reset();
        face->HideDragMark();
    }
    OnPress(false);
}

void ReelController::OnPress(bool isOn)
{
    isPress = isOn;
    if (Fighting())
        OnPressBattle();
    else if (Battle::battleState == Battle::CASTING)
        OnPressWaitHook();
    else if (Battle::battleState == Battle::READY && isOn)
        StartCasting();
}

void ReelController::OnPressWaitHook()
{
    // The press that casts is released in this state, and that release must not pull the hook.
    if (!isPress) return;
    ReelContollerDisable();
    Hud().hook->OnHook();
}

void ReelController::OnPressBattle()
{
    onPressReel = isPress;
    ShowPull();
    face->Play(isPress ? ReelTween::PRESS : ReelTween::RELEASE);
    // Runs on press and release alike: the press stores its position, and the release gets it back
    // as the swipe's start.
    const Vec2 from = std::exchange(pressPosition, Input::PointerPosition());
    if (isPress) return;

    Battle::Instance()->rodAnimator->SetFloat("ReleaseSpeed", RELEASE_SPEED);
    // The judge works in pixels: 60 units upward at 2 pixels per unit make 120.
    const Vec2 swipe = (pressPosition - from) * Canvas::PixelsPerUnit();
    if (HookedFish().isJump) Hud().jumpIndicator->processJumpSwipe(swipe.x, swipe.y);
}

void ReelController::ShowPull()
{
    Battle::Instance()->rodAnimator->SetBool("IsPull", isPress);
    Battle::Instance()->reelAnimator->SetBool("IsPull", isPress);
    SetReelClip();
}

bool ReelController::StartCasting()
{
    // The fishery is tested first, so a refused cast never gets to the energy check.
    if (!InTheScenesFishery() || !CheckCastingEnergy()) return false;

    Battle::Instance()->rodController->SetOnGyro(false);
    Battle::battleState = Battle::CASTING;
    // The lure is in the air for a second, and the fish's sounds come later still.
    AudioClip::PrepareGroup("fight");
    FishLook::WarmSkinsSoon();
    Time::SetScale(1);
    Hud().OnCast();
    battlePushTime = 0;
    return true;
}

void ReelController::StartBattle()
{
    touchTime = UtcTime::NowMillis();
    // Also lets reel sounds play again, so it must precede SetReelClip.
    ReelControllerEnbale(ReelMode::REELING);
    SetReelClip();
    pullTime = 0;
    isPress = false;
    Hud().battleGagues->ShakeBattleGauge(false);
}

void ReelController::Update()
{
    if (!Fighting()) return;
    Steer();

    const bool spent = HookedFish().currentHP == 0;
    // A fish with no hit points is reeled in without a finger. Setting isPress keeps ShowPull from
    // running every frame, and also ends automatic reeling below.
    if (spent && !isPress) {
        isPress = true;
        ShowPull();
    }
    FishLineRenderer::Instance()->UpdateLineColor(spent ? 0 : Hud().tensionGauge->TensionRatio());

    TickDamage();
    autoFishing ? ReelAutomatically() : ReelByHand();
}

void ReelController::Steer()
{
    // Without a drag the knob goes back to the middle.
    const float x = nowDragPosition ? std::clamp(face->MarkDrag(*nowDragPosition), -STRIKE_RANGE, STRIKE_RANGE) : 0;
    face->SetKnobX(x);
    // The rod gets -1 to 1 with the sign turned: a knob at the far right gives -1.
    Battle::Instance()->rodController->UpdateRodRotation(x / -STRIKE_RANGE, Time::DeltaTime());
}

void ReelController::TickDamage()
{
    pullTime += Time::DeltaTime();
    if (pullTime < Battle::oneReel) return;
    // The remainder is kept so the rhythm doesn't drift: with an interval of 0.5, a time of 0.53
    // deals damage and leaves 0.03. A long frame still deals only one hit, and the surplus counts
    // towards the next.
    pullTime -= Battle::oneReel;
    HookedFish().SetDamage();
}

void ReelController::CountPress()
{
    battlePushTime += Time::DeltaTime();
    FishView().distanceFlag = -1;
    touchTime = UtcTime::NowMillis();
}

void ReelController::ReelAutomatically()
{
    if (isPress) {
        CountPress();
        // Cleared before the guide is updated, so the guide goes in the same frame. A full gauge
        // may then start its fever, which FeverGauge holds back during automatic reeling.
        SetAutoFishing(false);
    }
    face->ShowFeverGuide(autoFishing && Hud().feverGauge->FeverFull());

    // Without a saved state the last choice is kept.
    if (HookedFish().SavedFishState() != FishBattleState::NONE)
        autoPress =
            ChooseAutoPress(UserData::Instance().Level(), Hud().tensionGauge->TensionRatio(), Random::Range(0, 100));
    Fight(autoPress);
}

void ReelController::ReelByHand()
{
    if (isPress) {
        CountPress();
    } else {
        FishView().distanceFlag = 1;
        WatchForIdling();
    }
    // A frame that Fight cuts short can't land a strike.
    if (Fight(isPress)) Hud().fleeIndicator->ProcessFleeSwipe(FishView().CheckFleeDir() == CheckStrikeDir());
}

bool ReelController::Fight(bool pull)
{
    // When the tension reports false, neither the spot nor the distance moves in this frame.
    if (!Hud().tensionGauge->Pull(pull)) return false;
    Hud().spotGenerator->Check();
    Hud().fishStateIndicator->SetDistance(pull);
    return true;
}

void ReelController::WatchForIdling()
{
    // With the knob hidden, as in a fever, there is nothing to press, so the wait isn't counted as
    // idling.
    if (!face->KnobShown()) return;
    const int64_t now = UtcTime::NowMillis();
    // Moves the last touch along while time stands still, so a pause doesn't bring on automatic
    // reeling.
    if (Time::Scale() == 0) touchTime = now;
    if (GameManager::FormulaData().AReelBtnTerm() < float(now - touchTime)) PlayAutoFishing();
}

void ReelController::PlayAutoFishing()
{
    SetAutoFishing(true);
    Battle::Instance()->reelAnimator->SetTrigger("Hold");
    face->Play(ReelTween::HOLD);
}

void ReelController::SetAutoFishing(bool on)
{
    // The fish holds a copy of the flag, so both are changed together here.
    autoFishing = HookedFish().AutoFishing = on;
    face->ShowAutoMark(on);
}

uint32_t ReelController::TotalBattlePushTick() const
{
    // Part ticks are dropped: 2.5 seconds at 0.2 a tick count as 12.
    return uint32_t(battlePushTime / Battle::oneTick);
}

int ReelController::CheckStrikeDir() const
{
    const float x = face->KnobX();
    // The result is the flight that the knob opposes: held to the right it answers a flight to the
    // left, -1. Short of the reach it is 0.
    return x >= STRIKE_REACH ? -1 : x <= -STRIKE_REACH ? 1 : 0;
}

void ReelController::ReelControllerEnbale(ReelMode mode)
{
    switch (mode) {
    case ReelMode::REELING:
        face->ShowForFight();
        face->ShowAutoMark(autoFishing);
        enableReelClip = true;
        break;
    case ReelMode::HOOKSET:
        face->ShowForBite();
        PlayClip(biteClip);
        break;
    case ReelMode::CASTING: face->ShowKnobAlone(); break;
    case ReelMode::NONE: break;
    }
}

void ReelController::ReelContollerDisable()
{
    audioSource->Stop();
    DisableReel();
}

void ReelController::DisableReel()
{
    // Clears the press and the drag, so the next time the controls are shown they start untouched.
    onPressReel = isPress = false;
    nowDragPosition.reset();
    face->Hide();
    // The reel's own state is reset even when the battle's interface is gone.
    if (!BattleUI::Instance()) return;
    Hud().jumpIndicator->StopSwipe();
    Hud().fleeIndicator->StopSwipe();
}

void ReelController::ChangeReelTween(ReelTween tween)
{
    if (isPress) face->Play(tween);
}

void ReelController::PlayClip(AudioClip clip)
{
    if (!GameManager::SEffect() || !enableReelClip) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

void ReelController::SetReelClip()
{
    // A fever's sound wins over the press.
    PlayClip(Hud().feverGauge->Fevering() ? feverReelClip : isPress ? reelClip : reelReleaseClip);
}

void ReelController::StopReelClip()
{
    // Holds off later clip changes too, until ResumeReelClip or the REELING mode lifts it.
    enableReelClip = false;
    audioSource->Stop();
}

void ReelController::ResumeReelClip()
{
    enableReelClip = true;
    SetReelClip();
}

void ReelController::StartFever(bool bPause)
{
    if (!bPause) {
        ReelContollerDisable();
        // Disabling stopped the sound, so the fever's clip is started after it.
        SetReelClip();
    }
    // Comes after the disabling, which clears the press. Automatic reeling is left out because it
    // takes a press for the player's hand and would switch itself off.
    if (!autoFishing) isPress = true;
    Vibration::Instance()->VibrateFever();
}

void ReelController::StopFever(bool bPause)
{
    if (!bPause) {
        ReelControllerEnbale(ReelMode::REELING);
        SetReelClip();
    }
    if (autoFishing)
        face->Play(ReelTween::HOLD);
    else
        isPress = false;
    Vibration::Instance()->Cancel();
}

} // namespace tw
