#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace tw {

/// Simulates the Body2Ds below its widget, once a frame in game time. It does so in the widget's own units, so moving
/// the widget scrolls the picture and disturbs nothing.
class PhysicsWorld2D : public Behaviour {
public:
    static void Declare(Binder<PhysicsWorld2D>& bind);

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

private:
    class Simulation;

    void Update() override;

    std::unique_ptr<Simulation> simulation;
};

} // namespace tw
