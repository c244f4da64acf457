/*
 * Links a fish's model with its animator. Awake gives both one pace, so the two must be bound by
 * then, and the handlers pass on clicks and turns and reset the animator's flags.
 */
#include "battle/fish/FishInfo.h"

#include "art/fish/FishModel.h"
#include "battle/Battle.h"
#include "battle/ceremony/RotateAround.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"

namespace tw {

namespace {
constexpr float SLOWEST_PACE = 0.8f;
constexpr float FASTEST_PACE = 1.2f;
} // namespace

TW_BEHAVIOUR(FishInfo, Behaviour)
{
    TW_FIELDS(model, _animator);
    TW_HANDLERS(OnClick, OnIdleState, OnChangeDirState);
}

void FishInfo::Awake()
{
    const float fishSpeed = Random::Range(SLOWEST_PACE, FASTEST_PACE) * _animator->Speed();
    // Animator and model get the same value and so keep in step: an animator speed of 1 and a draw
    // of 1.1 give 1.1 to both.
    _animator->SetFloat("fishSpeed", fishSpeed);
    model->swimSpeed = fishSpeed;
}

void FishInfo::SetReady(uint16_t fish_id)
{
    model->SetSpecies(fish_id);
}

uint16_t FishInfo::fishID() const
{
    return uint16_t(model->Species());
}

Node& FishInfo::EndOfMouth() const
{
    return model->Mouth();
}

void FishInfo::OnClick(bool pressed)
{
    if (pressed && Battle::battleState == Battle::RESULT) RotateAround::Instance()->OnTouch();
}

void FishInfo::OnIdleState()
{
    for (const char* flag : {"IsJump", "IsTouch", "IsDisable", "IsCatch"}) _animator->SetBool(flag, false);
    _animator->SetBool("IsResult", Battle::battleState == Battle::CEREMONY || Battle::battleState == Battle::RESULT);
}

void FishInfo::OnChangeDirState()
{
    // Cleared before the signal, so a listener that sets the flag again is not overruled.
    _animator->SetBool("IsChangeDir", false);
    onChangeDirection();
}

} // namespace tw
