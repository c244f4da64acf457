#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace tw {

/// The angler's hands: carries its node round with the view, so that the rod keeps its place in the picture while the
/// camera turns after the fish.
class RodGrip : public Behaviour {
public:
    static void Declare(Binder<RodGrip>& bind);

private:
    void Update() override;

    Ref<Node> eye;
    /// From the eye, as it sees it.
    Vec3 offset{0};
    /// How fast the hands catch up, per second.
    float followRate = 0;
    std::optional<Vec3> position;
};

} // namespace tw
