/*
 * Gives the float its animation, splash, sound and vibration while FishLineRenderer moves it. Fly,
 * Land and Hookset each raise a flag of the animator that is not lowered here, which works because
 * FishLineRenderer::ResetLure hangs a new float for the next cast.
 */
#include "battle/rod/LureController.h"

#include "art/tackle/FloatModel.h"
#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "lobby/hub/MainUI.h"
#include "tutorial/GuideManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {
constexpr int64_t BITE_VIBRATION_MILLIS = 60;
}

TW_BEHAVIOUR(LureController, Behaviour)
{
    TW_FIELDS(wingEffect, model, animator);
    TW_HANDLERS(BiteEvent);
}

Vec3 LureController::LineAnchorPos() const
{
    return model->LineAnchor().Position();
}

void LureController::Fly()
{
    wingEffect->SetActive(true);
    animator->SetBool("IsCasting", true);
}

void LureController::Land()
{
    wingEffect->SetActive(false);
    ReadyHook();
}

void LureController::ReadyHook()
{
    Vibration::Instance()->Cancel();
    // The splash appears where the float is now, so Land has to follow the last move of the
    // flight.
    Battle::ShowSplash(*Battle::Instance()->lureSplash, GetNode().Position());
    SoundManager::Instance()->PlayEffect(BattleUI::Instance()->mainUI->baitEffectClip);
    animator->SetBool("OnLand", true);
    if (GuideManager::Instance() && !GuideManager::IsPlaying()) BattleUI::Instance()->OnWaitHook(0);
}

void LureController::Hookset()
{
    animator->SetBool("IsBite", true);
}

void LureController::BiteEvent()
{
    Vibration::Instance()->VibrateOnTime(BITE_VIBRATION_MILLIS);
}

} // namespace tw
