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

    /// Paints the water that the next Draw from `viewpoint` into a target of `size` shows, where that is a picture of
    /// its own; a software renderer then paints it while the caller gets on with something else. False if the water
    /// is no picture of its own.
    bool DrawAhead(const Viewpoint& viewpoint, glm::ivec2 size);

    /// Paints the next part of the textures, so that a caller can spread the cost over several frames. True once
    /// all of them are done; Draw paints whatever is left.
    bool PaintStep();

    ~Panorama();
    Panorama(Panorama&&) noexcept;
    Panorama& operator=(Panorama&&) noexcept;

private:
    struct Painting;

    void DrawWater(const Viewpoint& viewpoint);
    void DrawNarrowWater(const Viewpoint& viewpoint, glm::ivec2 size);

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
    /// What DrawAhead last painted the narrow water for, until a Draw shows it.
    struct Sight {
        Mat4 viewProjection;
        float time;
        glm::ivec2 size;

        Sight(const Viewpoint& viewpoint, glm::ivec2 size);
        bool operator==(const Sight&) const = default;
    };
    std::optional<Sight> drawnAhead;
};

} // namespace tw
