#pragma once

#include "art/scenery/MapRecipe.h"
#include "engine/gfx/RenderTarget.h"

#include <memory>
#include <optional>

namespace tw {

/// The height on the screen (-1 at the bottom, 1 at the top) of the horizon where it is highest across the screen,
/// or none where the water would not lie below it.
std::optional<float> HorizonHeight(const Viewpoint& viewpoint);

/// A map's sky, water and distant land. The costly part is painted into two textures at the first draw, the sky with
/// the land in it and the water's reflection, so that a frame reads one texel for a pixel of sky or land and three for
/// one of water.
class Panorama {
public:
    /// A `detail` of 1 is fine enough for the full screen; the cost of painting falls with its square. Where `seen`
    /// gives the least and the greatest bearing in degrees, between -180 and 180, of all that it will be seen in, as
    /// for a small view of a map, only the columns of its textures that those need are painted, and the others are left
    /// clear.
    explicit Panorama(MapRecipe recipe, float detail = 1, std::optional<Vec2> seen = std::nullopt);

    const MapRecipe& Recipe() const { return recipe; }

    /// Covers the whole target and leaves its depth alone: whatever is drawn later stands before it.
    void Draw(const Viewpoint& viewpoint);

    /// Once a frame, before Draw: paints the water seen from `viewpoint` in a target of `size`, where that is a
    /// picture of its own, which a software renderer paints while the caller gets on with something else. The next
    /// frame's Draw shows it, turned to its own view; this frame's shows the one painted before, unless that one no
    /// longer fits. Every other frame paints nothing while the view holds fairly still, and shows the picture that
    /// the frame before painted. False if the water is no picture of its own.
    bool DrawAhead(const Viewpoint& viewpoint, glm::ivec2 size);

    /// Paints the next part of the textures, so that a caller can spread the cost over several frames. True once
    /// all of them are done; Draw paints whatever is left.
    bool PaintStep();

    /// Lets the pictures of the water go if no frame has drawn them for a while, as behind a screen that covers the
    /// view: they take a few megabytes, and the next frame that shows the water paints one anew.
    void ForgetUnseenWater();

    ~Panorama();
    Panorama(Panorama&&) noexcept;
    Panorama& operator=(Panorama&&) noexcept;

private:
    struct Painting;

    /// The view and the moment that a picture of the water was painted for, and the size of the target it was for.
    struct Sight {
        Mat4 viewProjection;
        float time;
        glm::ivec2 size;

        Sight(const Viewpoint& viewpoint, glm::ivec2 size);
        bool operator==(const Sight&) const = default;
    };
    /// For a software renderer, the water is painted into a picture with fewer columns and rows than the target, and
    /// widened (see narrow.glsl). Reading a picture makes the driver wait until it is painted, so a frame shows the one
    /// that was painted during the frame before, or the one before that, turned to its own view, while the next one is
    /// painted.
    struct NarrowWater {
        std::optional<RenderTarget> target;
        std::optional<Sight> sight;
        /// How its rows are laid out on the screen, and the height on the screen of its bottom edge.
        Vec4 rows;
        float bottom = -1;
        /// The frame that painted it.
        long frame = -1;

        /// What takes a point on the screen of `now`, below the height `top`, to where that part of the water lies in
        /// this picture's view, if the picture shows all of it and is recent enough. With a `reach` below 1, whether
        /// it would still be so if the view went on turning, and time went on, for 1 / `reach` times as long.
        std::optional<glm::mat3> TurnTo(const Sight& now, float top, float reach = 1) const;
    };

    void DrawWater(const Viewpoint& viewpoint);
    void DrawNarrowWater(const Viewpoint& viewpoint, glm::ivec2 size, NarrowWater& into);

    /// The part of the textures that is painted, as shares of their sides; all of it if none.
    std::optional<Rect> PaintedPart() const;

    MapRecipe recipe;
    float detail;
    std::optional<Vec2> seen;
    /// The frame that last drew the water.
    long waterDrawn = 0;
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
    /// The picture of the water that DrawAhead painted last, and the one it painted before that.
    NarrowWater newer;
    NarrowWater older;
};

} // namespace tw
