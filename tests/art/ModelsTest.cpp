/*
 * Tests the fish and rod models, their icons and the preparing of the fish shaders. The base
 * fixture clears the scene and runs the shutdown after each test, and the two built on it add an
 * offscreen window. The warming tests count draw calls and ask which shaders are shared, so the
 * order of the steps within them matters.
 */
#include "art/ModelSprites.h"
#include "art/fish/FishCatalog.h"
#include "art/fish/FishModel.h"
#include "art/tackle/RodModel.h"
#include "core/Shutdown.h"
#include "core/tables/TableSource.h"
#include "engine/gfx/Shader.h"
#include "engine/markup/Template.h"
#include "engine/paint/Sprite.h"
#include "engine/scene/Scene.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class Models : public testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so a window held by a derived
    // fixture is still open while the scene is cleared and the shutdown runs.
    void TearDown() override
    {
        Scene::Clear();
        RunShutdown();
    }

    static void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) Scene::Step();
    }
};

class ModelIcons : public Models {
protected:
    /// The mean colour of what the icon shows, and in alpha the share of the picture that it covers.
    static Color Mean(std::string_view name)
    {
        const Bitmap icon = Sprite::Named(name).Render({64, 48});
        // Each pixel counts by its alpha, so clear ones add no colour: one opaque red and one
        // half-clear blue give two thirds red and one third blue. The sum's alpha is the covered
        // area, and 1536 opaque pixels of the 3072 yield 0.5.
        Color sum = Color::CLEAR;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) sum = sum + icon.Get(x, y).WithAlpha(1) * icon.Get(x, y).a;
        return (sum * (1 / sum.a)).WithAlpha(sum.a / float(icon.width * icon.height));
    }

    Window window{{.width = 64, .height = 64, .offscreen = true}};
};

TEST_F(Models, EverythingInTheTablesHasAnIconAndEveryFishItsDisplayValues)
{
    RegisterModelSprites();
    const ServerGameData data = LoadGameData();
    std::vector<uint32_t> fishIds;
    for (const auto& fish : data.FishData) {
        fishIds.push_back(fish.FishID);
        EXPECT_TRUE(Sprite::Find(fmt::format("fish_ico_{:03}", fish.FishID))) << fish.FishID;
        EXPECT_TRUE(FishCatalog::GetScale(fish.FishID)) << fish.FishID;
    }
    // The tables may list the fish in another order than the catalogue. Once sorted, the lists
    // must match one for one, so a missing, extra or doubled fish fails.
    std::ranges::sort(fishIds);
    EXPECT_EQ(fishIds, FishCatalog::Ids());
    for (const auto& rod : data.RodData) EXPECT_TRUE(Sprite::Find(fmt::format("rod_ico_{}", rod.RodID))) << rod.RodID;
    for (const auto& line : data.LineData)
        EXPECT_TRUE(Sprite::Find(fmt::format("fishline_ico_{}", line.LineID))) << line.LineID;
}

TEST_F(Models, EverySpeciesBuildsSoundMeshesWithTheMouthInFront)
{
    for (const uint32_t id : FishCatalog::Ids()) {
        for (const FishDetail detail : {FishDetail::FINE, FishDetail::COARSE, FishDetail::ROUGH, FishDetail::SKETCH}) {
            const FishMesh mesh = FishMesh::Build(*FishCatalog::Find(id), detail);
            const auto broken = [](const Vertex& v) {
                // One infinite or undefined number spoils the whole sum, so this single check
                // covers position, normal and alpha.
                return !std::isfinite(glm::dot(v.position, v.normal) + v.color.a);
            };
            EXPECT_TRUE(std::ranges::none_of(mesh.triangles.vertices, broken)) << id;
            EXPECT_GT(mesh.mouth.z, 0.15f) << id;
        }
    }
}

// A fish takes its size and its mouth from the coarse mesh, so the rougher ones must agree with it. The fine one may
// differ by the spines that only it has.
TEST_F(Models, EveryLevelOfDetailOfAFishHasFewerTrianglesThanTheLastAndTheRougherOnesTheCoarseShape)
{
    for (const uint32_t id : FishCatalog::Ids()) {
        const FishRecipe& recipe = *FishCatalog::Find(id);
        const FishMesh fine = FishMesh::Build(recipe, FishDetail::FINE);
        const FishMesh coarse = FishMesh::Build(recipe, FishDetail::COARSE);
        const FishMesh rough = FishMesh::Build(recipe, FishDetail::ROUGH);
        const FishMesh sketch = FishMesh::Build(recipe, FishDetail::SKETCH);
        EXPECT_LT(coarse.triangles.indices.size(), fine.triangles.indices.size()) << id;
        EXPECT_LT(rough.triangles.indices.size(), coarse.triangles.indices.size()) << id;
        EXPECT_LT(sketch.triangles.indices.size(), rough.triangles.indices.size()) << id;

        for (const FishMesh* rougher : {&rough, &sketch}) {
            // Extents are compared by size, which would miss a shape that is shifted as a whole;
            // the mouth's distance below also catches a shift of the mouth.
            const Vec3 difference = glm::abs(rougher->triangles.Extent().Size() - coarse.triangles.Extent().Size());
            EXPECT_LT(std::max({difference.x, difference.y, difference.z}), 0.03f) << id;
            EXPECT_LT(glm::distance(rougher->mouth, coarse.mouth), 0.02f) << id;
        }
    }
}

TEST_F(Models, ACopiedFishHasOneMouthOfItsOwnWhichFollowsItsSpecies)
{
    constexpr uint32_t SNAPPER = 19;
    constexpr uint32_t SAILFISH = 20;
    FishModel& original = Scene::Root().Add<Node>().Add<FishModel>(SNAPPER);
    FishModel& copy = Instantiate(original, Scene::Root());
    // The copy brings the original's child node along and must not add a second mouth beside it.
    EXPECT_EQ(copy.GetNode().ChildCount(), 1);
    EXPECT_EQ(copy.Size(), original.Size());

    copy.SetSpecies(SAILFISH);
    // The original is measured after the copy has changed, to show that the two do not share a
    // mouth.
    EXPECT_NEAR(original.Mouth().Position().z, 0.5f, 0.02f);
    EXPECT_LT(copy.Mouth().Position().z, 0.4f) << "the line ends behind the bill";

    copy.SetSpecies(0);
    Run(1);
    EXPECT_EQ(copy.Size(), Vec3(0));
}

TEST_F(Models, TheRodsTipFollowsTheLoadAndSpringsBack)
{
    RodModel& rod =
        *Instantiate(Template::Parse(R"(<Node><RodModel rodID="203"/></Node>)"), Scene::Root()).Get<RodModel>();
    const Vec3 rest = rod.Tip().Position();

    rod.tension = 1;
    rod.side = -1;
    Run(120);
    const Vec3 loaded = rod.Tip().Position();
    EXPECT_GT(loaded.z, 0.25f);
    EXPECT_LT(loaded.x, -0.1f);
    EXPECT_LT(loaded.y, rest.y - 0.15f);
    EXPECT_EQ(rod.RingPositions().back(), loaded);

    rod.tension = rod.side = 0;
    // A hundred steps of 0.3 seconds make 30 seconds, enough to settle; a spring that gains energy
    // from long steps would end far from rest.
    for (int i = 0; i < 100; ++i) Scene::Step(0.3f);
    EXPECT_LT(glm::distance(rod.Tip().Position(), rest), 0.001f) << "long frames must not upset the spring";
}

class WarmUp : public ModelIcons {
protected:
    static long drawsOfWarmUp()
    {
        const long before = Gpu::DrawCalls();
        FishLook::WarmUp();
        return Gpu::DrawCalls() - before;
    }
};

TEST_F(WarmUp, BothVersionsOfAFishAreDrawnAheadOnceOneExists)
{
    EXPECT_EQ(drawsOfWarmUp(), 0);
    // An inactive fish is enough to ask for the warming; the second call after it has nothing left
    // to draw.
    Scene::Root().Add<Node>().Add<FishModel>(1).SetActive(false);
    EXPECT_GT(drawsOfWarmUp(), 0);
    EXPECT_EQ(drawsOfWarmUp(), 0);
}

// Each layer of a skin has a brush of its own, whose program compiles at its first draw: one a frame keeps the frames
// short.
TEST_F(WarmUp, TheSkinsBrushesAreReadiedOneAFrameOnceAFishIsDueAndAgainAfterRoomIsMade)
{
    // Each pass of the loop stands for a frame. The first WarmUp that draws nothing ends it
    // uncounted, and the limit of 10 keeps a warming that never finishes from hanging the test.
    const auto framesToWarm = [] {
        FishLook::WarmSkinsSoon();
        int frames = 0;
        while (drawsOfWarmUp() > 0 && frames < 10) ++frames;
        return frames;
    };
    EXPECT_EQ(framesToWarm(), 5) << "ground, marks, relief, fins and eye";
    EXPECT_EQ(framesToWarm(), 0) << "they are ready";
    EXPECT_TRUE(Shader::IsShared("fish/relief"));

    Shader::Named("fish/body");
    Shader::MakeRoom();
    EXPECT_FALSE(Shader::IsShared("fish/relief"));
    EXPECT_TRUE(Shader::IsShared("fish/body")) << "a program that draws fish stays";

    // Room made halfway through sends the warming round again once it has readied the rest.
    FishLook::WarmSkinsSoon();
    drawsOfWarmUp();
    drawsOfWarmUp();
    Shader::MakeRoom();
    int warmingFrames = 0;
    // Two of the five brushes were ready when room was made, so three come first and then the full
    // five. Twelve frames leave room for idle ones between the rounds, at which framesToWarm would
    // stop.
    for (int frame = 0; frame < 12; ++frame) warmingFrames += drawsOfWarmUp() > 0 ? 1 : 0;
    EXPECT_EQ(warmingFrames, 3 + 5);
    EXPECT_TRUE(Shader::IsShared("fish/ground"));
}

// The brushes go a while after the last skin was painted, unless a cast readies them meanwhile for the fish to come.
TEST_F(WarmUp, TheSkinsBrushesGoAWhileAfterTheLastSkinUnlessACastWantsThem)
{
    const auto paintSkin = [](uint32_t species) {
        const std::shared_ptr<FishLook> look = FishLook::Shared(species);
        while (!look->PaintAhead()) {
        }
    };
    const auto brushesAfter = [](float seconds, const std::function<void()>& meanwhile) {
        for (int frame = 0; frame < int(seconds * Time::FRAME_RATE); ++frame) {
            // `meanwhile` runs once, one second in, so `seconds` must be above 1 for it to run.
            if (frame == Time::FRAME_RATE) meanwhile();
            Scene::Step();
        }
        return Shader::IsShared("fish/relief");
    };
    const std::vector<uint32_t> species = FishCatalog::Ids();
    paintSkin(species.at(0));
    ASSERT_TRUE(Shader::IsShared("fish/relief"));
    EXPECT_TRUE(brushesAfter(3, [] {
        FishLook::WarmSkinsSoon();
        drawsOfWarmUp();
    })) << "a cast readied them";
    // A second species gives a skin that this test has not painted yet. The cast of the first
    // round came two seconds before its check, while here three seconds pass untouched.
    paintSkin(species.at(1));
    EXPECT_FALSE(brushesAfter(3, [] {}));
}

TEST_F(ModelIcons, ShowTheirModelsInTheirOwnColours)
{
    RegisterModelSprites();
    const Color snapper = Mean("fish_ico_019");
    const Color tang = Mean("fish_ico_003");
    EXPECT_GT(snapper.r, snapper.b + 0.2f);
    EXPECT_GT(tang.b, tang.r + 0.2f);
    EXPECT_GT(Mean("fishline_ico_302").g, Mean("fishline_ico_1002").g + 0.1f);
    for (const char* name : {"fish_ico_010", "fish_ico_all", "rod_ico_101", "rod_ico_1304", "fishline_ico_104"}) {
        // Of 3072 pixels, about 123 to 2150 must be covered: an empty icon fails, and so does one
        // whose background is filled.
        EXPECT_GT(Mean(name).a, 0.04f) << name;
        EXPECT_LT(Mean(name).a, 0.7f) << name;
    }
}

} // namespace
} // namespace tw
