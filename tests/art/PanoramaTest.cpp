#include "art/scenery/Panorama.h"

#include "art/scenery/MapRecipe.h"
#include "core/Shutdown.h"
#include "engine/gfx/RenderTarget.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class PanoramaDrawing : public testing::Test {
protected:
    ~PanoramaDrawing() override { RunShutdown(); }

    static Viewpoint Looking(float bearing, float time)
    {
        Viewpoint viewpoint = Viewpoint::LookAt(SCENERY_EYE, SCENERY_EYE + AtBearing(bearing, 1), 40, 16.0f / 9);
        viewpoint.time = time;
        return viewpoint;
    }

    /// `before` is given the size of the picture, which is drawn larger than the bitmap.
    Bitmap Picture(const Viewpoint& viewpoint, const std::function<void(glm::ivec2)>& before = {})
    {
        return DrawToBitmap(96, 54, [&] {
            if (before) before(RenderTarget::BoundSize());
            panorama.Draw(viewpoint);
        });
    }

    Window window{WindowOptions{.offscreen = true}};
    Panorama panorama{MapRecipe::Load("100"), 0.14f};
};

TEST_F(PanoramaDrawing, WaterPaintedAheadIsShownOnlyForTheViewAndSizeItWasPaintedFor)
{
    const Viewpoint view = Looking(10, 2);
    const Bitmap inPlace = Picture(view);
    EXPECT_EQ(Picture(view, [&](glm::ivec2 size) { panorama.DrawAhead(view, size); }).pixels, inPlace.pixels);

    // Whatever the water was painted for, a draw from elsewhere, later or at another size shows its own.
    const Viewpoint turned = Looking(-30, 2);
    const Viewpoint later = Looking(10, 3.5f);
    ASSERT_NE(Picture(turned).pixels, inPlace.pixels);
    ASSERT_NE(Picture(later).pixels, inPlace.pixels);
    const std::pair<Viewpoint, std::function<void(glm::ivec2)>> mismatches[] = {
        {turned, [&](glm::ivec2 size) { panorama.DrawAhead(view, size); }},
        {later, [&](glm::ivec2 size) { panorama.DrawAhead(view, size); }},
        {view, [&](glm::ivec2 size) { panorama.DrawAhead(view, size / 2); }},
    };
    for (const auto& [viewpoint, before] : mismatches)
        EXPECT_EQ(Picture(viewpoint, before).pixels, Picture(viewpoint).pixels);
}

} // namespace
} // namespace tw
