/*
 * Flies a pooled spark from one point to another and pays one step into the fever gauge on
 * landing.
 */
#include "battle/reel/FeverPlus.h"

#include "battle/BattleUI.h"
#include "battle/reel/FeverGauge.h"
#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(FeverPlus, Behaviour)
{
    TW_FIELDS(movingPart);
}

void FeverPlus::Init(Vec3 from, Vec3 to)
{
    // A finished flight hides the spark, so a reused one must be shown again.
    SetActive(true);
    movingPart->SetLocalPosition(from);
    sequence = Tween::Sequence(*this)
                   .Append(Tween::MoveX(*movingPart, to.x, 0.45f).SetDelay(0.1f).SetEase(Ease::IN_QUART))
                   .Join(Tween::MoveY(*movingPart, to.y, 0.333f).SetEase(Ease::OUT_BACK))
                   .OnComplete([this] {
                       // A spark that lands during a fever adds nothing, since the gauge ignores
                       // steps then.
                       BattleUI::Instance()->feverGauge->UpdateFeverGauge(true);
                       SetActive(false);
                   });
}

TW_BEHAVIOUR(FeverPlusPool, Behaviour)
{
    TW_FIELDS(element);
}

void FeverPlusPool::Reset()
{
    for (const auto& spark : pool.Objects()) spark->Get<FeverPlus>()->Stop();
}

} // namespace tw
