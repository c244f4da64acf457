#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// On a label: shows the energy that a cast costs.
class CastingCost : public Behaviour {
public:
    static void Declare(Binder<CastingCost>& bind);

private:
    void Awake() override;
    void Show(uint8_t energy);
};

} // namespace tw
