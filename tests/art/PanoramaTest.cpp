#include "art/scenery/Panorama.h"

#include "art/scenery/MapRecipe.h"
#include "core/Shutdown.h"
#include "engine/gfx/Gpu.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/world/Screen.h"
#include "platform/Window.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Panorama, HorizonHeightIsWhereTheHighestPointOfTheHorizonIsSeen)
{
    constexpr float FIELD_OF_VIEW = 40;
    constexpr float ASPECT = 16.0f / 9;
    const float halfHeight = std::tan(glm::radians(FIELD_OF_VIEW / 2));
    const auto seen = [&](float pitch, float roll) {
        const Vec3 ahead(0, std::sin(glm::radians(pitch)), std::cos(glm::radians(pitch)));
        const Vec3 up(std::sin(glm::radians(roll)), std::cos(glm::radians(roll)), 0);
        return HorizonHeight({.view = glm::lookAt(Vec3(3, 1.5f, -2), Vec3(3, 1.5f, -2) + ahead, up),
                              .projection = glm::perspective(glm::radians(FIELD_OF_VIEW), ASPECT, 0.05f, 500.0f)});
    };
    const struct {
        float pitch, roll, height;
    } cases[] = {
        {0, 0, 0},
        {-10, 0, std::tan(glm::radians(10.0f)) / halfHeight},
        {15, 0, -std::tan(glm::radians(15.0f)) / halfHeight},
        // A tilted horizon is highest at one side of the screen.
        {0, 10, ASPECT * std::tan(glm::radians(10.0f))},
        {0, -10, ASPECT * std::tan(glm::radians(10.0f))},
    };
    for (const auto& [pitch, roll, height] : cases) {
        const std::optional<float> horizon = seen(pitch, roll);
        ASSERT_TRUE(horizon) << pitch << " " << roll;
        EXPECT_NEAR(*horizon, height, 1e-4f) << pitch << " " << roll;
    }
    // Upside down the water lies above it, and on its side the horizon stands upright.
    EXPECT_FALSE(seen(0, 180));
    EXPECT_FALSE(seen(0, 90));
}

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

// A small view of a map has its panorama painted only for the bearings that it shows, where it looks as one painted
// all round; looking elsewhere shows what was left out.
TEST_F(PanoramaDrawing, APanoramaPaintedForSomeBearingsShowsThemAsOnePaintedAllRound)
{
    // Of the view at 10 degrees, which shows 33 degrees to either side.
    constexpr Vec2 SEEN(-23, 43);
    Panorama part{MapRecipe::Load("100"), 0.14f, SEEN};
    const auto picture = [](Panorama& drawn, const Viewpoint& viewpoint) {
        return DrawToBitmap(96, 54, [&] { drawn.Draw(viewpoint); });
    };
    EXPECT_EQ(picture(part, Looking(10, 2)).pixels, picture(panorama, Looking(10, 2)).pixels);
    EXPECT_NE(picture(part, Looking(190, 2)).pixels, picture(panorama, Looking(190, 2)).pixels);
}

// Behind a screen that covers the view, the pictures of the water go; the first frame after it paints one anew, which
// takes a draw more than showing the one that is there.
TEST_F(PanoramaDrawing, WaterUnseenForMoreThanThreeFramesIsPaintedAnewWhenSeenAgain)
{
    const Viewpoint view = Looking(10, 2);
    const Bitmap inPlace = Picture(view);
    const auto draws = [&] {
        const long before = Gpu::DrawCalls();
        EXPECT_EQ(Picture(view).pixels, inPlace.pixels);
        return Gpu::DrawCalls() - before;
    };
    const auto unseen = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Screen::CountDrawnFrame();
            panorama.ForgetUnseenWater();
        }
    };
    const long kept = draws();
    unseen(3);
    EXPECT_EQ(draws(), kept) << "three frames without the water keep its picture";
    unseen(4);
    EXPECT_EQ(draws(), kept + 1);
    EXPECT_EQ(draws(), kept);
}

TEST_F(PanoramaDrawing, AFrameShowsTheWaterPaintedForTheFrameBeforeTurnedToItsOwnView)
{
    const auto difference = [](const Bitmap& a, const Bitmap& b) {
        double sum = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        return sum / double(a.pixels.size());
    };
    const Viewpoint before = Looking(10, 2);
    const Viewpoint now = Looking(10.9f, 2);
    const Bitmap fresh = Picture(now);
    const Bitmap unturned = Picture(before);
    Picture(before, [&](glm::ivec2 size) { panorama.DrawAhead(before, size); });
    const Bitmap turned = Picture(now, [&](glm::ivec2 size) { panorama.DrawAhead(now, size); });
    // A view that turned a little since the frame before is shown the water painted then, turned to it: nearly what
    // the water painted for it shows, and far nearer to that than the old picture shown as it was.
    const double turnedOff = difference(turned, fresh);
    EXPECT_LT(turnedOff * 3, difference(unturned, fresh)) << turnedOff;
}

// The water's picture is the dearest part of a frame, so while the view holds fairly still a picture serves two frames:
// every other frame paints none, which the draw calls tell. A view that turns faster has one painted in every frame.
TEST_F(PanoramaDrawing, WhileTheViewHoldsFairlyStillEveryOtherFramePaintsNoWater)
{
    const auto drawsByFrame = [&](float degreesAFrame, float secondsAFrame = Time::FRAME) {
        std::vector<long> draws;
        for (int frame = 0; frame < 5; ++frame) {
            Screen::CountDrawnFrame();
            const Viewpoint view = Looking(10 + degreesAFrame * float(frame), 2 + float(frame) * secondsAFrame);
            const long before = Gpu::DrawCalls();
            Picture(view, [&](glm::ivec2 size) { panorama.DrawAhead(view, size); });
            draws.push_back(Gpu::DrawCalls() - before);
        }
        return draws;
    };
    const std::vector<long> still = drawsByFrame(0.3f);
    // The first frame paints the map as well.
    const long resting = still[1], painting = still[2];
    EXPECT_EQ(painting, resting + 1);
    EXPECT_EQ(still, (std::vector<long>{still[0], resting, painting, resting, painting}));
    EXPECT_EQ(drawsByFrame(2), std::vector<long>(5, painting)) << "turning fast";
    // A slow frame rate would leave the picture too old by the frame after next.
    EXPECT_EQ(drawsByFrame(0.3f, 4 * Time::FRAME), std::vector<long>(5, painting)) << "at 15 frames a second";
}

TEST_F(PanoramaDrawing, AMapPaintedOnceThePaintingProgramsHaveGoneLooksTheSame)
{
    const Viewpoint view = Looking(10, 2);
    const Bitmap first = Picture(view);
    // The programs that only painting uses go a while after the last painting ends, and the next map compiles them.
    for (int frame = 0; frame < 3 * Time::FRAME_RATE; ++frame) Scene::Step();
    panorama = Panorama(MapRecipe::Load("100"), 0.14f);
    EXPECT_EQ(Picture(view).pixels, first.pixels);
}

// The programs that only painting uses go a while after a map is painted, but not while another is being painted.
TEST_F(PanoramaDrawing, ThePaintingProgramsStayWhileAMapIsBeingPainted)
{
    Picture(Looking(10, 2));
    ASSERT_TRUE(Shader::IsShared("scenery/smear"));
    Panorama next(MapRecipe::Load("200"), 0.14f);
    Scene::Step();
    next.PaintStep();
    for (int frame = 0; frame < 3 * Time::FRAME_RATE; ++frame) Scene::Step();
    EXPECT_TRUE(Shader::IsShared("scenery/smear"));
    while (!next.PaintStep()) {
    }
    for (int frame = 0; frame < 3 * Time::FRAME_RATE; ++frame) Scene::Step();
    EXPECT_FALSE(Shader::IsShared("scenery/smear"));
}

TEST_F(PanoramaDrawing, WaterReachesTheHorizonHoweverTheViewTurns)
{
    const Vec3 ahead = AtBearing(10, 1);
    const struct {
        float down, tilt;
    } views[] = {{0, 0}, {0.3f, 0}, {-0.2f, 0}, {0.1f, 0.15f}, {0, -0.3f}};
    for (const auto& [down, tilt] : views) {
        Viewpoint viewpoint = Looking(10, 2);
        viewpoint.view = glm::lookAt(SCENERY_EYE, SCENERY_EYE + ahead - Vec3(0, down, 0), Vec3(tilt, 1, 0));
        const Bitmap picture = Picture(viewpoint);
        // The sky's own texels may be a little translucent, but nothing is missing more than half of a pixel.
        int gaps = 0;
        for (size_t i = 3; i < picture.pixels.size(); i += 4) gaps += picture.pixels[i] < 128;
        EXPECT_EQ(gaps, 0) << down << " " << tilt;
    }
}

} // namespace
} // namespace tw
