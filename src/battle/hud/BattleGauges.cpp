/*
 * Plays or rewinds the shake tween only when the flag differs from whether it is playing, so
 * repeated calls leave a running tween alone.
 */
#include "battle/hud/BattleGauges.h"

#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"

namespace tw {

TW_BEHAVIOUR(BattleGauges, Behaviour)
{
    TW_FIELDS(shakeTween);
}

void BattleGauges::ShakeBattleGauge(bool shaking)
{
    if (shaking == shakeTween->IsPlaying()) return;
    shaking ? shakeTween->Play() : shakeTween->Rewind();
}

} // namespace tw
