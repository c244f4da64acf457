#pragma once

#include "engine/scene/Component.h"

namespace tw {

class TweenAnimation;

/// The gauges as a group, which trembles while the line is under strain.
class BattleGauges : public Behaviour {
public:
    static void Declare(Binder<BattleGauges>& bind);

    /// May be called every frame.
    void ShakeBattleGauge(bool shaking);

private:
    Ref<TweenAnimation> shakeTween;
};

} // namespace tw
