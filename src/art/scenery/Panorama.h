#pragma once

#include "art/scenery/MapRecipe.h"
#include "engine/gfx/RenderTarget.h"

#include <memory>
#include <optional>

namespace tw {

/// The height on the screen (-1 at the bottom, 1 at the top) of the horizon where it is highest across the screen,
/// or none where the water would not lie below it.
std::optional<float> HorizonHeight(const Viewpoint& viewpoint);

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
    Mesh ladder;
    Mesh waterDisc;
    Mesh landBand;
    Material sky;
    Material water;
    Material land;
    std::optional<RenderTarget> narrowWater;
    /// How the rows of the narrow water were laid out on the screen when it was last painted (see narrow.glsl), and
    /// how far up the screen it reaches.
    Vec4 narrowRows;
    float narrowTop = 1;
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
