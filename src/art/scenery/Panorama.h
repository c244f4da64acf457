#pragma once

#include "art/scenery/MapRecipe.h"
#include "engine/gfx/RenderTarget.h"

namespace tw {

/// A map's sky, water and distant land. The costly part is painted into three textures at the first draw, so that a
/// frame reads one texel for a pixel of sky or land and three for one of water.
class Panorama {
public:
    /// A `detail` of 1 is fine enough for the full screen; the cost of painting falls with its square.
    explicit Panorama(MapRecipe recipe, float detail = 1);

    const MapRecipe& Recipe() const { return recipe; }

    /// Covers the whole target and leaves its depth alone: whatever is drawn later stands before it.
    void Draw(const Viewpoint& viewpoint);

private:
    void Paint();
    void DrawWater(const Viewpoint& viewpoint);

    MapRecipe recipe;
    float detail;
    bool painted = false;
    Mesh dome;
    Mesh bowl;
    Mesh waterDisc;
    Mesh landBand;
    Material sky;
    Material water;
    Material land;
    std::optional<RenderTarget> narrowWater;
};

} // namespace tw
