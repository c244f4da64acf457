/*
 * Checks the parts that put a world on screen, from meshes, textures and shaders up to cameras,
 * effects and models shown in a canvas. Some tests are pure arithmetic on boxes, cameras,
 * colliders and splines, with numbers that can be worked out by hand. Others draw into small
 * offscreen targets and read single pixels back. Scenes are built from markup and moved on by
 * RunFor, and Picture draws them through one WorldRenderer, creating the window at its first use.
 * Tests that touch the graphics card without Picture create the window themselves first.
 */
#include "core/Shutdown.h"
#include "engine/gfx/Draw.h"
#include "engine/gfx/Shader.h"
#include "engine/markup/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/world/CameraEffects.h"
#include "engine/world/Collider.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ModelView.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/WorldRenderer.h"
#include "platform/Window.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include <thread>

namespace tw {
namespace {

// Prints the vector as well, so that a failure shows how far off it was.
MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, expected) <= tolerance;
}

class World : public testing::Test {
protected:
    World()
    {
        // No test here expects a fault, so any that is raised fails the running test at once.
        SetFaultHandler([](std::string_view what) { ADD_FAILURE() << what; });
        // The screen's centre is therefore (640, 360), which the camera and picking tests build
        // on.
        Canvas::SetScreenSize({1280, 720});
    }

    ~World() override
    {
        Scene::Clear();
        RunShutdown();
    }

    static Node& Build(std::string_view markup) { return Instantiate(Template::Parse(markup), Scene::Root()); }

    static void RunFor(float seconds)
    {
        // Counts frames, not game time, so it ends even while the time scale is 0.
        for (long frames = std::lround(seconds * Time::FRAME_RATE); frames > 0; --frames) Scene::Step();
    }

    // Draws the whole scene anew at each call, so two calls may see different states.
    Color Pixel(int x, int y) { return Picture().Get(x, y); }

    Bitmap Picture()
    {
        if (!window) window.emplace(WindowOptions{.offscreen = true});
        // The same 16:9 as the screen set above, at a twentieth of its size; the centre is at (32,
        // 18).
        RenderTarget target(64, 36);
        target.Draw([&] { renderer.Draw(); });
        return target.Read();
    }

    // Members are destroyed in reverse order, so the renderer goes before the window.
    std::optional<Window> window;
    WorldRenderer renderer;
};

TEST_F(World, AMeshThatForgetsItsTrianglesKeepsDrawingThem)
{
    window.emplace(WindowOptions{.offscreen = true});
    const auto square = [] {
        MeshData data;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            data.Add({.position = Vec3(corner, 0), .color = Color::WHITE});
        data.AddQuad(0, 1, 2, 3);
        return data;
    };
    Material red{.shader = "world/overlay", .cull = Material::Cull::NONE};
    red.Set("uColor", Color::RED);
    for (const bool forgetful : {false, true}) {
        Mesh mesh(square());
        if (forgetful) mesh.ForgetDataOnceUploaded();
        RenderTarget target(8, 8);
        // The first draw uploads the mesh. The second has to manage with the uploaded copy, since
        // the forgetful mesh has emptied its own data by then.
        for (int draw = 0; draw < 2; ++draw) {
            target.Draw([&] {
                Gpu::Clear(Color::BLACK);
                DrawMesh(mesh, red, Mat4(1), {});
            });
            EXPECT_EQ(target.Read().Get(4, 4), Color::RED) << forgetful << draw;
            EXPECT_EQ(mesh.Data().indices.empty(), forgetful) << draw;
        }
    }
}

// Below the water a surface fades, and the red behind it shows through, unless it is said never to go under.
TEST_F(World, ASurfaceBelowTheWaterFadesUnlessItNeverSinks)
{
    window.emplace(WindowOptions{.offscreen = true});
    Mesh square([] {
        MeshData data;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            data.Add({.position = Vec3(corner, 0), .normal = {0, 0, -1}, .color = Color::FromHex(0x0000FF)});
        data.AddQuad(0, 1, 2, 3);
        return data;
    });
    // The square is a unit under the surface, and the view lifts it back onto the screen.
    const Mat4 sunk = glm::translate(Mat4(1), Vec3(0, -1, 0));
    Viewpoint underWater{.view = glm::translate(Mat4(1), Vec3(0, 1, 0))};
    // Black water adds no red of its own, so red in the result can only come from the background
    // showing through.
    underWater.lighting.water = Color::BLACK;
    for (const bool sinks : {true, false}) {
        Material material = Material::Standard(Color::WHITE, 0);
        material.cull = Material::Cull::NONE;
        material.sinks = sinks;
        RenderTarget target(8, 8);
        target.Draw([&] {
            Gpu::Clear(Color::RED);
            DrawMesh(square, material, sunk, underWater);
        });
        // The square is blue and holds no red, so an opaque one leaves next to none of the
        // background.
        const float red = target.Read().Get(4, 4).r;
        if (sinks)
            EXPECT_GT(red, 0.2f);
        else
            EXPECT_LT(red, 0.02f);
    }
}

TEST_F(World, AMeshDrawsTheTrianglesOfItsRangeOnceAPiece)
{
    window.emplace(WindowOptions{.offscreen = true});
    MeshData thirds;
    // The left edges are -1, -1/3 and 1/3. The bound is 0.9 and not 1, because the summed
    // fractions may end just under 1 and would then add a fourth quad.
    for (float left = -1; left < 0.9f; left += 2.0f / 3) {
        const auto first = uint32_t(thirds.vertices.size());
        for (const Vec2& corner : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 1), Vec2(1, -1)})
            thirds.Add({.position = Vec3(left + corner.x * 2 / 3, corner.y, 0), .color = Color::WHITE});
        // Corner numbers count from the start of the whole mesh, so each quad is offset by the
        // vertices before it.
        thirds.AddQuad(first, first + 1, first + 2, first + 3);
    }
    Material red{.shader = "world/overlay", .cull = Material::Cull::NONE};
    red.Set("uColor", Color::RED);
    // The range counts indices, six to a quad: {6, 6} is the middle third. The expected calls
    // follow from the triangles in the range divided by those in a piece, rounded up.
    struct Case {
        int pieceTriangles;
        IndexRange range;
        int calls;
        std::array<bool, 3> shown;
    };
    for (const auto& [triangles, range, calls, shown] : {
             // Six triangles in pieces of four take two calls. A range without a count runs to the
             // end, {12, 60} is cut to the six indices left, and {18, 6} starts at the end and
             // draws nothing.
             Case{0, {}, 1, {true, true, true}},
             Case{1, {}, 6, {true, true, true}},
             Case{4, {}, 2, {true, true, true}},
             Case{0, {6, 6}, 1, {false, true, false}},
             Case{1, {6, 6}, 2, {false, true, false}},
             Case{0, {6}, 1, {false, true, true}},
             Case{0, {12, 60}, 1, {false, false, true}},
             Case{0, {18, 6}, 0, {false, false, false}},
         }) {
        Mesh mesh(thirds);
        mesh.DrawInPieces(triangles);
        RenderTarget target(9, 3);
        // The counter keeps running, so the difference is what this drawing cost.
        const long before = Gpu::DrawCalls();
        target.Draw([&] {
            Gpu::Clear(Color::BLACK);
            DrawMesh(mesh, red, Mat4(1), {}, range);
        });
        EXPECT_EQ(Gpu::DrawCalls() - before, calls) << triangles << ' ' << range.first;
        const Bitmap picture = target.Read();
        // Each third is three pixels wide, so 1, 4 and 7 are the middle columns, away from the
        // edges.
        for (int third = 0; third < 3; ++third)
            EXPECT_EQ(picture.Get(1 + 3 * third, 1), shown[size_t(third)] ? Color::RED : Color::BLACK)
                << triangles << ' ' << range.first << ' ' << third;
    }
}

TEST_F(World, AReleasedTextureIsPaintedAgainOrKeepsThePixelsThatNoRecipeCouldMake)
{
    window.emplace(WindowOptions{.offscreen = true});
    Bitmap red(2, 2);
    for (int i = 0; i < 4; ++i) red.Set(i % 2, i / 2, Color::RED);
    int paintings = 0;
    // Carries its recipe along, so its pixels can be dropped and painted again when next needed.
    const auto painted = Texture::Painted([&] {
        ++paintings;
        return red;
    });
    // Filled by hand without any recipe, so Release must not lose what it holds.
    const auto filled = std::make_shared<Texture>(2, 2);
    filled->Update(0, 0, 2, 2, red.pixels);
    const auto shown = [](const std::shared_ptr<Texture>& texture) {
        RenderTarget target(4, 4);
        target.Draw([&] {
            Gpu::Clear(Color::BLACK);
            DrawFullScreen(
                Material{"world/overlay WHOLE TEXTURED"}.SetTexture("uTexture", texture).Set("uColor", Color::WHITE));
        });
        return target.Read().Get(2, 2);
    };
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(shown(painted), Color::RED) << round;
        EXPECT_EQ(shown(filled), Color::RED) << round;
        // One painting a round: the first use paints, and each use after a release paints once
        // more.
        EXPECT_EQ(paintings, round);
        painted->Release();
        filled->Release();
    }
}

TEST(Bounds, ABoxIsCarriedWholeAndOutOfSightOnlyWhenWhollyBeyondOnePlane)
{
    const Bounds unit{Vec3(0), Vec3(1)};
    // The turn takes x to -z and z to x, so the box covers x from 0 to 1 and z from -1 to 0.
    // Carrying just the two extreme corners would leave min.z at 0, above max.z.
    const Bounds turned = unit.CarriedBy(glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0)));
    EXPECT_NEAR(turned.min.z, -1, 1e-5f);
    EXPECT_NEAR(turned.max.x, 1, 1e-5f);

    const Mat4 toClip = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    const auto at = [](Vec3 centre) { return Bounds{centre - 0.5f, centre + 0.5f}; };
    EXPECT_FALSE(at({0, 0, 5}).OutsideClip(toClip)) << "ahead";
    EXPECT_TRUE(at({0, 0, -5}).OutsideClip(toClip)) << "behind";
    EXPECT_TRUE(at({20, 0, 5}).OutsideClip(toClip)) << "beside";
    // At depth 5 the view reaches 5 * tan(30°), about 2.9, to the side. This box spans 2.5 to 3.5
    // and so lies across the edge, where it must still be drawn.
    EXPECT_FALSE(at({3, 0, 5}).OutsideClip(toClip)) << "across the edge of the view";
    EXPECT_TRUE(at({0, 0, 200}).OutsideClip(toClip)) << "beyond the far plane";
}

TEST_F(World, ACameraMapsBetweenTheWorldAndTheScreen)
{
    Camera& camera = *Build("<Node behaviour='Camera' pos='0 6 -9' fieldOfView='90'/>").Get<Camera>();
    // Seen from the camera the point is at (5, 10, 10). At depth 10 and 90 degrees half the height
    // is 10 units or 360 pixels, 36 to a unit: x = 640 + 180, y = 360 + 360, with y upwards. The
    // third value is the depth.
    EXPECT_THAT(camera.WorldToScreen({5, 16, 1}), IsNear(Vec3(820, 720, 10), 0.01f));
    // A negative depth marks a point behind the camera.
    EXPECT_LT(camera.WorldToScreen({0, 6, -10}).z, 0);

    camera.GetNode().SetEuler({45, 90, 0});
    // The camera now looks along x and 45 degrees down, so a point 6 ahead and 6 below is at the
    // centre.
    EXPECT_THAT(camera.WorldToScreen({6, 0, -9}), IsNear(Vec3(640, 360, 6 * std::sqrt(2.0f)), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen({4, 1, -7})), IsNear(Vec3(4, 1, -7), 0.001f));
}

TEST_F(World, APickFindsTheNearestBoxThatTheCameraSees)
{
    // The first two boxes would win if the camera's direction or its layers were ignored. The far
    // one is turned so that its length of 12 lies across the view.
    Node& scene = Build(R"(<Node behaviour='Camera' fieldOfView='90' layers='0'>
        <Node name='behind' behaviour='Collider' pos='0 0 -3'/>
        <Node name='unseen' behaviour='Collider' pos='0 0 2' layer='3'/>
        <Node name='far' behaviour='Collider' pos='0 0 10' size='1 1 12' rotation='0 90 0'/>
        <Node name='near' behaviour='Collider' pos='0 0 5' scale='2'/></Node>)");
    const auto picked = [&](Vec2 point) {
        const Collider* collider = Collider::Pick(*scene.Get<Camera>(), point);
        // Pick gives null when nothing is hit, which is told here as an empty name.
        return collider ? collider->GetNode().Name() : "";
    };
    EXPECT_EQ(picked({640, 360}), "near");
    // The near box is doubled, so its front is at depth 4 and reaches 1 unit, or 360 / 4 = 90
    // pixels, to the side. At 85 it is hit; at 95 the wide box behind it is.
    EXPECT_EQ(picked({640 + 85, 360}), "near");
    EXPECT_EQ(picked({640 + 95, 360}), "far");
    EXPECT_EQ(picked({640, 500}), "");
    scene.Find("near")->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(picked({640, 360}), "far");
}

TEST_F(World, ASplinePassesThroughItsPointsAndThreeMakeAParabola)
{
    const Vec3 arc[] = {{0, 0, 0}, {1, 4, 0}, {2, 0, 0}};
    for (const float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f})
        EXPECT_THAT(SplinePoint(arc, t), IsNear(Vec3(2 * t, 16 * t * (1 - t), 0), 1e-5f));
    // Two points make a straight line, so a quarter of the way to (1, 4) is (0.25, 1).
    EXPECT_THAT(SplinePoint(std::span(arc, 2), 0.25f), IsNear(Vec3(0.25f, 1, 0), 1e-5f));
    // Beyond 1 the parameter is held at the last point.
    EXPECT_EQ(SplinePoint(arc, 7), arc[2]);
}

TEST_F(World, APendulumTrailsItsAnchorSettlesAndOutlivesIt)
{
    Node& scene =
        Build("<Node><Node name='tip'/><Node name='bob' behaviour='Pendulum' anchor='#tip' length='2'/></Node>");
    Node& bob = *scene.Find("bob");
    scene.Find("tip")->SetPosition({1, 0, 0});
    Scene::Step();
    // After one step the bob has hardly followed its anchor sideways, yet it is already held at
    // its length of 2.
    EXPECT_LT(bob.Position().x, 0.5f);
    EXPECT_NEAR(glm::distance(bob.Position(), Vec3(1, 0, 0)), 2, 1e-4f);
    RunFor(10);
    // With the anchor gone the bob must stay where it came to rest, 2 below the anchor's last
    // place.
    scene.Find("tip")->DestroyNode();
    RunFor(1);
    EXPECT_THAT(bob.Position(), IsNear(Vec3(1, -2, 0), 0.01f));
}

TEST_F(World, AnEffectPlaysWithItsPartsInGameTimeAndEnds)
{
    Node& scene = Build("<Node><Splash/></Node>");
    auto& splash = *scene.GetInChildren<ParticleEmitter>();
    EXPECT_FALSE(splash.IsPlaying());
    splash.Play();
    // One step in running time lets the parts emit before time is stopped.
    Scene::Step();
    Time::SetScale(0);
    // Frames go by but game time does not, so the foam must still be there afterwards. The same
    // three seconds at scale 1 then end the effect.
    RunFor(3);
    EXPECT_GT(scene.Find("foam")->Get<ParticleEmitter>()->ParticleCount(), 0);
    Time::SetScale(1);
    RunFor(3);
    EXPECT_FALSE(splash.IsPlaying());
}

// A look's program goes a while after the last emitter of that look, unless another has woken meanwhile, even one
// that has nothing to draw yet.
TEST_F(World, AnEmittersProgramGoesOnceTheLastEmitterOfItsLookHasGoneAndNoneHasWoken)
{
    constexpr std::string_view PROGRAM = "world/particle BUBBLE";
    Node& scene = Build(R"(<Node><Node behaviour='Camera'/>
        <Node name='first' behaviour='ParticleEmitter' look='BUBBLE' prewarm='true' rate='20' pos='0 0 3'/>
        <Node name='second' behaviour='ParticleEmitter' look='BUBBLE' prewarm='true' rate='20' pos='0 0 3'/></Node>)");
    RunFor(0.5f);
    // The program is shared only once something has been drawn with it, so the scene is drawn
    // before the check.
    Picture();
    ASSERT_TRUE(Shader::IsShared(PROGRAM));
    scene.Find("first")->DestroyNode();
    RunFor(3);
    EXPECT_TRUE(Shader::IsShared(PROGRAM)) << "another emitter of that look is there";

    scene.Find("second")->DestroyNode();
    // Takes the second emitter out of the scene before the idle one is built, so for a moment no
    // emitter of that look is left.
    Scene::Step();
    Build(R"(<Node name='idle' behaviour='ParticleEmitter' look='BUBBLE' playOnEnable='false' pos='0 0 3'/>)");
    for (int frame = 0; frame < 3 * Time::FRAME_RATE; ++frame) {
        Scene::Step();
        // Drawing now and then lets the renderer go about its work while the idle emitter still
        // has nothing to show.
        if (frame % 30 == 0) Picture();
    }
    EXPECT_TRUE(Shader::IsShared(PROGRAM)) << "an emitter that will play soon is there";

    // Found from the root, because it was built beside the first scene and not inside it.
    Scene::Root().Find("idle")->DestroyNode();
    RunFor(3);
    EXPECT_FALSE(Shader::IsShared(PROGRAM));
}

// Programs that nothing has used for a while go, and those in use stay, however long ago they were compiled.
TEST_F(World, IdleProgramsAreForgottenAndThoseInUseStay)
{
    using namespace std::chrono_literals;
    window.emplace(WindowOptions{.offscreen = true});
    Shader::Named("unlit");
    Shader::Named("standard");
    std::this_thread::sleep_for(300ms);
    // Both programs are now older than the limit of 200 ms; this use alone keeps the second.
    Shader::Named("standard").Use();
    Shader::ForgetIdle(200ms);
    EXPECT_FALSE(Shader::IsShared("unlit"));
    EXPECT_TRUE(Shader::IsShared("standard"));
    Shader::ForgetIdle(200ms);
    EXPECT_TRUE(Shader::IsShared("standard")) << "used since";
}

TEST_F(World, CamerasDrawTheirOwnLayersInOrderOfDepthAtAnyScale)
{
    // The green box lies behind the red one, yet it must win where its camera, with the greater
    // depth, draws later. The box in the ModelView is the nearest of the three and must not appear
    // in the world at all.
    Node& scene = Build(R"(<Node>
        <Node name='over' behaviour='Camera' depth='1' layers='8'/>
        <Node behaviour='Camera' layers='0' background='#0000FF'/>
        <Node behaviour='MeshRenderer' shape='BOX' shader='unlit' color='#FF0000' pos='0 0 2'/>
        <Node behaviour='MeshRenderer' shape='BOX' shader='unlit' color='#00FF00' pos='0 0 4' layer='8'/>
        <ModelView><Node behaviour='MeshRenderer' shape='BOX' pos='0 0 1'/></ModelView></Node>)");
    EXPECT_EQ(Pixel(32, 18), Color::FromHex(0x00FF00));
    scene.Find("over")->SetActive(false);
    renderer.SetRenderScale(0.5f);
    EXPECT_EQ(Pixel(32, 18), Color::RED);
    // The corner is beside the boxes and shows the background of the remaining camera, also at
    // half scale.
    EXPECT_EQ(Pixel(1, 1), Color::FromHex(0x0000FF));
}

// What changes slowly is shown from a picture, which must look as the world would be drawn: before and behind what
// moves, and anew as soon as the view, the light, a look or a place changes, or its time comes round.
TEST_F(World, ACameraThatKeepsStillShowsItsStillPictureAsTheWorldWouldBeDrawn)
{
    // The boxes overlap on screen, so a picture put together in the wrong order or without depth
    // would differ from the plain drawing.
    Node& scene = Build(R"(<Node>
        <Node behaviour='Camera' background='#0000FF' keepsStill='true'/>
        <Node name='wall' behaviour='MeshRenderer' shape='BOX' shader='unlit' color='#FF0000' pos='0.4 0 3'/>
        <Node name='box' behaviour='MeshRenderer' shape='BOX' shader='unlit' color='#00FF00' pos='-0.2 0.1 4'/>
        </Node>)");
    Camera& camera = *scene.GetInChildren<Camera>();
    MeshRenderer& wall = *scene.Find("wall")->Get<MeshRenderer>();
    Node& box = *scene.Find("box");
    // Makes the wall part of the still picture, with no turn of its own to be redrawn; the box is
    // left as it is.
    wall.redrawEvery = -1;
    // Draws the same moment without the still picture, as the measure for the other way, and
    // switches keeping back on.
    const auto drawn = [&] {
        camera.keepsStill = false;
        Bitmap plain = Picture();
        camera.keepsStill = true;
        return plain;
    };
    const Bitmap first = drawn();
    EXPECT_EQ(Picture().pixels, first.pixels);
    // Now the boxes reach into each other, from depth 3 to 4 and from 2.5 to 3.5, so the moving
    // box must be compared with the still picture's depth pixel by pixel.
    box.SetLocalPosition({-0.1f, 0, 3.5f});
    EXPECT_EQ(Picture().pixels, drawn().pixels);
    EXPECT_NE(Picture().pixels, first.pixels);

    wall.SetColor(Color::WHITE);
    EXPECT_EQ(Picture().pixels, drawn().pixels);
    wall.GetNode().SetLocalPosition({0.3f, 0.1f, 3});
    EXPECT_EQ(Picture().pixels, drawn().pixels);
    camera.GetNode().SetLocalPosition({0, 0.1f, 0});
    EXPECT_EQ(Picture().pixels, drawn().pixels);

    // A change that nothing tells of shows once the renderer is drawn again in its turn.
    wall.redrawEvery = 3;
    // Goes to the material directly and not through SetColor, so the renderer is not told of the
    // change.
    wall.material.Set("uColor", Color::BLACK);
    const Bitmap unchanged = Picture();
    std::vector<bool> shown;
    for (int frame = 0; frame < 3; ++frame) shown.push_back(Picture().pixels == drawn().pixels);
    // The first picture after the change still shows the old wall, which also proves that the
    // change is visible at all.
    EXPECT_NE(unchanged.pixels, drawn().pixels);
    // Which of the three frames brings the redrawing is left open.
    EXPECT_THAT(shown, testing::Contains(true));
}

TEST_F(World, AModelViewShowsOnlyItsLatestModelWhereItIsPut)
{
    window.emplace(WindowOptions{.offscreen = true});
    Canvas& canvas = *Build("<Canvas><ModelView targetOffset='0 0.6'/></Canvas>").Get<Canvas>();
    ModelView& view = *canvas.GetInChildren<ModelView>();
    view.SetModel(Template::Parse("<Node behaviour='MeshRenderer' shape='QUAD' scale='9'/>"));
    // Must take the place of the first model, which is nine times as large.
    view.SetModel(Template::Parse("<Node behaviour='MeshRenderer' shape='QUAD' shader='unlit' color='#FF0000'/>"));
    Painter painter;
    const auto picture = [&] {
        // Comes before the drawing each time, so that a change to the view is in the next picture.
        canvas.PrepareToDraw();
        return DrawToBitmap(640, 360, [&] { canvas.Draw(painter); });
    };
    EXPECT_EQ(picture().Get(320, 60), Color::RED);
    EXPECT_EQ(picture().Get(320, 300), Color::CLEAR);
    view.lightColor = Color::BLACK;
    // The light colours even a model whose shader is unlit.
    EXPECT_EQ(picture().Get(320, 60), Color::BLACK);
}

TEST_F(World, EffectsChangeThePictureOnlyWhileTheyAreOn)
{
    auto& effects = *Build("<Node behaviour='Camera CameraEffects' background='#808080'/>").Get<CameraEffects>();
    // Taken before any effect is on, as the measure for the picture going back to what it was.
    const Color plain = Pixel(0, 0);
    effects.SetBlur(true);
    effects.SetRadialBlur(true);
    effects.SetVignette(true);
    effects.SetFlash(true);
    Scene::Step();
    // One step after it is set off, the flash still lifts the grey of about 0.5 above 0.7.
    EXPECT_GT(Pixel(32, 18).r, 0.7f);
    RunFor(1);
    // The flash has ended by itself. Blurring an even grey changes nothing, and the vignette
    // darkens the corner but leaves the centre.
    EXPECT_NEAR(Pixel(32, 18).r, plain.r, 0.02f);
    EXPECT_LT(Pixel(0, 0).r, 0.3f);
    effects.SetVignette(false);
    // The vignette is given a second to fade out before the corner is compared.
    RunFor(1);
    EXPECT_NEAR(Pixel(0, 0).r, plain.r, 0.02f);
}

} // namespace
} // namespace tw
