#pragma once

#include "engine/motion/Tween.h"
#include "foundation/Pool.h"

namespace tw {

/// A spark that flies into the fever gauge and adds one step when it lands.
class FeverPlus : public Behaviour {
public:
    static void Declare(Binder<FeverPlus>& bind);

    void Init(Vec3 from, Vec3 to);
    void Stop() { sequence.Kill(); }

private:
    Ref<Node> movingPart;
    Tween sequence;
};

/// Keeps the sparks as its node's children.
class FeverPlusPool : public Behaviour {
public:
    static void Declare(Binder<FeverPlusPool>& bind);

    void Init() { pool.Init(GetNode(), *element); }

    /// Stops every flight.
    void Reset();
    void ShowElement(Vec3 from, Vec3 to) { pool.GetObject().Get<FeverPlus>()->Init(from, to); }
    void ClearAll() { pool.AllClear(); }

private:
    Ref<Node> element;
    Pool pool;
};

} // namespace tw
