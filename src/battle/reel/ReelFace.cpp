/*
 * Switches the reel button between its looks for a bite and for a fight, and plays one feedback at
 * a time on it. Both looks go through Show, which centres the knob, and then start their first
 * tween. Play clears the feedback before it through StopReelTween, so that function must undo
 * whatever tween or flag Play can start. Hide does the same before it switches the parts off.
 */
#include "battle/reel/ReelFace.h"

#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "player/user/UserData.h"
#include "ui/widgets/AniController.h"

namespace tw {

namespace {

constexpr std::string_view ID_REEL_PRESS = "REEL_PRESS";
constexpr std::string_view ID_REEL_RELEASE = "REEL_RELEASE";
constexpr std::string_view ID_REEL_HOLD = "REEL_HOLD";

constexpr float HOOK_GUIDE_DELAY = 2;

} // namespace

TW_BEHAVIOUR(ReelFace, Behaviour)
{
    TW_FIELDS(reelGO, reelPressGO, reelReleaseGO, reelText, reelAni, hookGuideGO, feverGuideGO, autoMarkGO, rangeBarGO,
              biteParts, fightParts, pointerChaser);
}

void ReelFace::ShowForBite()
{
    Show("battlestart", true);
    Play(ReelTween::HOOKSET);
}

void ReelFace::ShowForFight()
{
    Show("reelwind", false);
    Play(ReelTween::RELEASE);
}

void ReelFace::Show(std::string_view captionKey, bool isBite)
{
    for (const auto& part : biteParts) part->SetActive(isBite);
    for (const auto& part : fightParts) part->SetActive(!isBite);
    reelText->SetKey(captionKey);
    rangeBarGO->SetActive(true);
    ShowKnobAlone();
}

void ReelFace::ShowKnobAlone()
{
    reelGO->SetActive(true);
    SetKnobX(0);
}

void ReelFace::Hide()
{
    StopReelTween();
    reelGO->SetActive(false);
    for (const auto& part : {hookGuideGO, feverGuideGO, autoMarkGO, rangeBarGO, pointerChaser}) part->SetActive(false);
}

// False as well when a parent is hidden, since it asks for the whole hierarchy.
bool ReelFace::KnobShown() const
{
    return reelGO->ActiveInHierarchy();
}

float ReelFace::KnobX() const
{
    return reelGO->AnchoredPosition().x;
}

void ReelFace::SetKnobX(float x)
{
    reelGO->SetAnchoredPosition({x, 0});
}

float ReelFace::MarkDrag(Vec2 point)
{
    // The marker is placed first and then read back, so the engine turns the canvas point into an
    // x within the marker's parent.
    pointerChaser->SetActive(true);
    pointerChaser->SetPosition({point, 0});
    return pointerChaser->LocalPosition().x;
}

void ReelFace::Play(ReelTween tween)
{
    StopReelTween();
    switch (tween) {
    // The guide waits two seconds, and the next Play or Hide cancels it while it is still pending.
    case ReelTween::HOOKSET:
        // With the sonar the player is still making up their mind.
        if (!UserData::Instance().GetExpItem(ExpItemType::POINT).Checked())
            hookGuideCall = After(HOOK_GUIDE_DELAY, [this] { PlayHookGuide(); });
        reelReleaseGO->SetActive(true);
        return TweenAnimation::Group(*this, ID_REEL_HOLD).Restart();
    case ReelTween::PRESS: reelPressGO->SetActive(true); return TweenAnimation::Group(*this, ID_REEL_PRESS).Restart();
    case ReelTween::RELEASE:
        reelReleaseGO->SetActive(true);
        return TweenAnimation::Group(*this, ID_REEL_RELEASE).Restart();
    // The swipe ends itself through the callback; the fever below stays on until the next
    // StopReelTween.
    case ReelTween::SWIPE: return reelAni->SetBool("isSwipe", true, [this] { reelAni->SetBool("isSwipe", false); });
    case ReelTween::FEVER: return reelAni->SetBool("isFever", true);
    case ReelTween::HOLD: return TweenAnimation::Group(*this, ID_REEL_HOLD).Restart();
    }
}

// A hook guide that is already showing stays; just its pending call is dropped.
void ReelFace::StopReelTween()
{
    reelPressGO->SetActive(false);
    reelReleaseGO->SetActive(false);
    hookGuideCall.Stop();
    for (const auto id : {ID_REEL_PRESS, ID_REEL_RELEASE, ID_REEL_HOLD}) TweenAnimation::Group(*this, id).Pause();
    reelAni->SetBool("isSwipe", false);
    reelAni->SetBool("isFever", false);
}

} // namespace tw
