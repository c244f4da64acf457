#pragma once

#include "core/Enum.h"
#include "engine/gfx/Mesh.h"

namespace tw {

class Scatter;

enum class WaterPlant { GRASS, KELP, SWORD, STEM, ANEMONE, CORAL, FAN };
TW_ENUM_NAMES(WaterPlant, GRASS, KELP, SWORD, STEM, ANEMONE, CORAL, FAN)

/// Whether it is made of closed limbs, and not of leaves that show both sides.
constexpr bool IsSolid(WaterPlant kind)
{
    return kind == WaterPlant::CORAL || kind == WaterPlant::FAN;
}

/// Whether the current moves it. A coral is too stiff for that to show, and what stands still can be kept in a picture.
constexpr bool Sways(WaterPlant kind)
{
    return kind != WaterPlant::CORAL;
}

/// One plant of the kind, about 1 tall and unlike any other. A vertex's u says how far the current moves it, and its v
/// runs from 0 at the root to 1 at the tips. `largest` is the most that it will be scaled by: a plant that is never
/// shown large is grown with fewer steps, where they would not show, and with the same chances.
MeshData GrowWaterPlant(WaterPlant kind, Scatter& chance, float largest);

} // namespace tw
