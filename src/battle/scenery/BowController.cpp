#include "battle/scenery/BowController.h"

#include "battle/Battle.h"
#include "battle/CastingEnergy.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/world/Collider.h"

namespace tw {

TW_BEHAVIOUR(BowController, Behaviour)
{
    TW_FIELDS(flickAmount, onCast);
    TW_HANDLERS(OnPress, EnableArea);
}

void BowController::Awake()
{
    SingletonBehaviour::Awake();
    coll = Get<Collider>();
}

void BowController::OnPress(bool isPress)
{
    const bool wasPressed = std::exchange(_isPress, isPress);
    if (isPress) {
        pressPosition = Input::PointerPosition();
    } else if (wasPressed) {
        // Measured at each release, since the window may have been resized.
        const float realFlickAmount = flickAmount * Canvas::Extent().y;
        const float travel = Input::PointerPosition().y - pressPosition.y;
        if (travel > 0 && travel >= realFlickAmount) Cast();
    }
}

void BowController::EnableArea()
{
    coll->SetEnabled(true);
}

void BowController::Cast()
{
    if (Battle::battleState != Battle::READY || !CheckCastingEnergy()) return;

    Time::SetScale(1);
    // Closed first, so that a listener that turns the cast down can open it again.
    coll->SetEnabled(false);
    onCast();
}

} // namespace tw
