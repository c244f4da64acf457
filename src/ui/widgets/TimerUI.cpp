/*
 * Runs a TextTimer and each frame turns its remaining seconds into a share for gauge and pointer.
 */
#include "ui/widgets/TimerUI.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(TimerUI, Behaviour)
{
    TW_FIELDS(timer, gaugeImg, indicatorTrans, totalSecond);
}

void TimerUI::Set(int64_t time, Action onEvent)
{
    bStopTimer = false;
    timer->StartTimer(time, std::move(onEvent), Timer_Display_Type::MIN_SEC);
    Update();
}

void TimerUI::Stop()
{
    timer->StopTimer();
    bStopTimer = true;
    ShowShare(0);
}

void TimerUI::Update()
{
    // With a totalSecond of 300, 75 seconds left give 0.25, a quarter turn of 90 degrees. After
    // Stop the flag keeps this from overwriting the zero.
    if (!bStopTimer) ShowShare(float(timer->GetRemainSec()) / float(totalSecond));
}

void TimerUI::ShowShare(float share)
{
    constexpr float TURN = 360;
    gaugeImg->SetFillAmount(share);
    indicatorTrans->SetLocalEuler({0, 0, share * TURN});
}

} // namespace tw
