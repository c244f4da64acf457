#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Hides the node and shows it again, so that the effects on it start afresh.
inline void Reshow(Component& effect)
{
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace tw
