#pragma once

#include "engine/ui/Widget.h"

namespace tw {

/// Something showing that takes presses, and a place where a touch would reach it.
struct Control {
    std::string path;
    Vec2 point;
};

/// Every control that the player could touch right now, without scrolling.
std::vector<Control> ReachableControls();

} // namespace tw
