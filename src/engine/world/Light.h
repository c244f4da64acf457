#pragma once

#include "engine/gfx/Draw.h"
#include "engine/scene/Node.h"
#include "engine/world/Roster.h"

namespace tw {

/// Lights what the cameras that see its layer show. A camera without lights has Lighting's defaults.
class Light : public Behaviour, public Roster<Light> {
public:
    /// A SUN shines along its node's forward axis; AMBIENT light comes from all round.
    enum class Kind { SUN, AMBIENT };

    static void Declare(Binder<Light>& bind);

    void SetColor(Color value) { color = value; }

    /// Replaces the part of the lighting that is of this kind.
    virtual void ApplyTo(Lighting& lighting) const;

    Kind kind = Kind::SUN;
    Color color;
    float intensity = 0.65f;
};

TW_ENUM_NAMES(Light::Kind, SUN, AMBIENT)

/// The scene's fog, which every camera sees while it is on.
struct Fog {
    static Fog& Current();

    bool enabled = false;
    Color color;
    /// The part of a surface's colour that it takes for each unit of distance.
    float density = 0.05f;
};

} // namespace tw
