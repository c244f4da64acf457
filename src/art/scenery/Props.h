#pragma once

#include "art/scenery/MapRecipe.h"

/// The small models of maps/props.xml: the boat, buoys, rocks, buildings. A vertex with an alpha of 0 gives off light.
namespace tw::Props {

bool Exists(std::string_view name);

/// Throws AssetError when there is no such prop or its description is malformed.
const MeshData& Named(std::string_view name);

/// Each of the copies that the placements ask for, in their order, around an origin below the eye. They stand at the
/// height that `groundAt` gives for a bearing and a distance, or on the water without it.
std::vector<MeshData> Copies(std::span<const Placement> placements,
                             const std::function<float(float, float)>& groundAt = {});

/// The copies as one mesh.
MeshData Arrange(std::span<const Placement> placements, const std::function<float(float, float)>& groundAt = {});

} // namespace tw::Props
