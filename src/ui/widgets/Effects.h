#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Camera;

/// Removes its node, or hides it, once no particles on it or below it are alive.
class ParticleAutoDestructor : public Behaviour {
public:
    static void Declare(Binder<ParticleAutoDestructor>& bind);

private:
    void Update() override;

    bool disableOnFinish = false;
};

/// Turns its node towards a camera, the main one unless told otherwise, once.
class MBillboard : public Behaviour {
public:
    static void Declare(Binder<MBillboard>& bind);

private:
    void Awake() override;

    Ref<Camera> targetCam;
};

} // namespace tw
