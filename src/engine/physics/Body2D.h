#pragma once

#include "core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace tw {

/// Makes its widget's rectangle a rigid body while that is showing below a PhysicsWorld2D. The widget's pivot must be
/// its centre. Any of this may be changed at any time, also from a signal.
class Body2D : public Behaviour {
public:
    static void Declare(Binder<Body2D>& bind);

    /// A STATIC body stays where its widget is put; a DYNAMIC one moves its widget.
    enum class Kind { STATIC, DYNAMIC };

    Kind kind = Kind::STATIC;

    /// A trigger stops nothing, and only reports what enters it.
    bool isTrigger = false;
    float gravityScale = 1;

    /// These two are read when the body enters the world.
    float density = 1;
    float friction = 0.6f;

    /// Raised on both bodies, with the other one, after the step in which it happened.
    Signal<Body2D&> onCollisionEnter;
    Signal<Body2D&> onCollisionExit;
    Signal<Body2D&> onTriggerEnter;
};

TW_ENUM_NAMES(Body2D::Kind, STATIC, DYNAMIC)

} // namespace tw
