#pragma once

#include "art/scenery/MapRecipe.h"
#include "engine/gfx/RenderTarget.h"

#include <memory>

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

    /// Paints the next part of the textures, so that a caller can spread the cost over several frames. True once
    /// all of them are done; Draw paints whatever is left.
    bool PaintStep();

    ~Panorama();
    Panorama(Panorama&&) noexcept;
    Panorama& operator=(Panorama&&) noexcept;

private:
    struct Painting;

    void DrawWater(const Viewpoint& viewpoint);

    MapRecipe recipe;
    float detail;
    bool painted = false;
    /// What the parts painted so far leave for the next one.
    std::unique_ptr<Painting> painting;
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
