#pragma once

#include "engine/scene/Node.h"

namespace tw {

class Animator;
class FloatModel;

/// The float at the end of the line, whose template is "TestFloat".
class LureController : public Behaviour {
public:
    static void Declare(Binder<LureController>& bind);

    /// Where the line is tied to it.
    Vec3 LineAnchorPos() const;

    void Fly();

    /// Splashes, and starts the wait for a bite unless the tutorial is to do that.
    void Land();
    void Hookset();

private:
    void ReadyHook();
    void BiteEvent();

    Ref<Node> wingEffect;
    Ref<FloatModel> model;
    Ref<Animator> animator;
};

} // namespace tw
