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
    Vec3 WantedOffset() const;

    Ref<Node> eye;
    /// From the eye, as it sees it: with the line out, and in the lobby, whose buttons leave less room.
    Vec3 offset{0};
    Vec3 restOffset{0};
    /// How fast the hands catch up, per second.
    float followRate = 0;
    std::optional<Vec3> position;
};

} // namespace tw
