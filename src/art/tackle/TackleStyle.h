#pragma once

#include "engine/base/Color.h"
#include "engine/gfx/Material.h"

#include <vector>

namespace tw {

/// The make and colours of a rod or a line, from assets/models/tackle.xml. A bad file throws AssetError.
struct TackleStyle {
    /// One for each grade, from C to S.
    enum class Make { CANE, GLASS, CARBON, ROYAL };

    /// By rod or line id: a fishery's id plus 1 to 4. Any other id gets the plainest style.
    static const TackleStyle& Of(uint32_t gearId);

    /// Every id that has a style of its own, ascending.
    static std::vector<uint32_t> Ids();

    /// What all of its meshes are drawn with. Meshes built below a detail of 1 are lit at their vertices.
    Material Finish(float detail = 1) const;

    Make make = Make::CANE;
    Color tint;   ///< The fishery's colour.
    Color accent; ///< The fishery's second colour.
    Color body;   ///< The rod's blank and the spool's cheeks.
    Color grip;
    Color metal;
    Color line;
    float gloss = 0;
};

TW_ENUM_NAMES(TackleStyle::Make, CANE, GLASS, CARBON, ROYAL)

} // namespace tw
