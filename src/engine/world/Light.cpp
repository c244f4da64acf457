/*
 * Writes a light's colour times its intensity into the Lighting fields that its kind governs, and
 * holds the one fog that Fog::Current hands out.
 */
#include "engine/world/Light.h"

#include "core/Shutdown.h"
#include "engine/markup/Binder.h"

namespace tw {

namespace {
constexpr float AMBIENT_FROM_BELOW = 0.6f;

Fog fog;
const ResetOnShutdown reset{fog};
} // namespace

TW_BEHAVIOUR(Light, Behaviour)
{
    TW_FIELDS(kind, color, intensity);
}

void Light::ApplyTo(Lighting& lighting) const
{
    if (kind == Kind::SUN) {
        lighting.toSun = -GetNode().Forward();
        lighting.sun = color * intensity;
    } else {
        lighting.sky = color * intensity;
        // A sky channel of 0.5 gives the ground 0.3.
        lighting.ground = lighting.sky * AMBIENT_FROM_BELOW;
    }
}

Fog& Fog::Current()
{
    return fog;
}

} // namespace tw
