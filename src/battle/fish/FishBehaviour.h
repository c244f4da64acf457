#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace tw {

class FishData;

namespace FishBehaviour {

/// The hooked fish's own mind: it draws each next state by the formula table's weights, and holds it for a while.
/// Nothing changes during a fever, and the early guides of the tutorial rule out jumps and bolts.
Routine NormalAlgorithm(Ref<FishData> data);

} // namespace FishBehaviour

} // namespace tw
