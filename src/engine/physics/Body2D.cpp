/*
 * Offers a physics body's settings as fields that markup can set.
 */
#include "engine/physics/Body2D.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(Body2D, Behaviour)
{
    TW_FIELDS(kind, isTrigger, gravityScale, density, friction);
}

} // namespace tw
