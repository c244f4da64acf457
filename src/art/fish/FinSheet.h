#pragma once

#include "art/fish/FishBody.h"

namespace tw {

/// The surface of one fin on its body. `across` runs from the first ray (0) to the last (1), and `out` from the root
/// of a ray (0) to its tip (1). Of a pair of fins it describes the right one.
class FinSheet {
public:
    /// Both must outlive the sheet.
    FinSheet(const FinRecipe& recipe, const FishBody& body);

    Vec3 Point(float across, float out) const;
    float RayLength(float across) const;

    /// Where a ray stands on the body: how far along, and at which turn.
    Vec2 Root(float across) const;

private:
    Vec3 RootPoint(float across) const;

    const FinRecipe& recipe;
    const FishBody& body;
    ProfileCurve edge;
    Vec3 outwards;
    Vec3 leaning;
};

} // namespace tw
