/*
 * Builds small scenes from markup and checks the surroundings of a battle: the map of each
 * fishery, fog, ambience, waves, the wet lens and the casting flick. The fixture's helpers put
 * nodes under the scene root; the tests then advance time with RunFor or Step and read positions,
 * active states or playing clips. Several tests depend on shared settings such as the current
 * fishery, the music setting, the time scale or the player's energy, so these have to be set
 * before the step that reads them.
 */
#include "battle/scenery/BattleMap.h"
#include "battle/scenery/BowController.h"
#include "battle/scenery/MakeWave.h"
#include "battle/scenery/MapSetter.h"
#include "battle/scenery/WetLens.h"
#include "data/GameSettings.h"
#include "data/StageManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/markup/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/world/Light.h"
#include "player/PlayerTest.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

class BattleScenery : public PlayerTest {
protected:
    static Node& Build(std::string_view markup) { return Instantiate(Template::Parse(markup), Scene::Root()); }

    static Node& BuildMap(uint16_t fishery)
    {
        // The markup carries no fishery id, so the current one has to be set before the map is
        // built.
        StageManager::Instance().SetCurrentFisheryID(fishery);
        return Build(R"(<Node behaviour='BattleMap' rodParentPos='1 4 -4'>
            <Node ref='cameraParent' pos='0 6 -9'><Node ref='mapCamera' behaviour='Camera'/></Node>
            <Node ref='aquaCamera' behaviour='Camera'/><Node ref='rodParentTrans'/></Node>)");
    }

    // Presses at one height and releases at another on the column x = 640. The step after each
    // event lets the press and the release be handled in separate frames. Heights grow upwards, so
    // 100 to 400 is an upward flick of 300.
    static void Flick(float from, float to)
    {
        Input::Post({InputEvent::Type::POINTER_DOWN, 640, from});
        Step();
        Input::Post({InputEvent::Type::POINTER_UP, 640, to});
        Step();
    }
};

TEST_F(BattleScenery, EveryFisheryLoadsItsMapAndCarriesTheCameraAndTheRod)
{
    for (uint16_t fishery = 100; fishery <= 1300; fishery += 100) {
        Node& scene = BuildMap(fishery);
        BattleMap& map = *BattleMap::Instance();
        // The markup puts rodParentTrans directly under the map, so finding it under floorTrans
        // shows that the map has moved it there. It is held as a Ref because it is looked at once
        // more after the map is destroyed, when it must read as empty.
        const Ref<Node> rod = scene.Find("floorTrans/rodParentTrans");
        RunFor(2.1f);
        EXPECT_EQ(map.GetMapSetter()->fisheryID, fishery);
        EXPECT_EQ(rod->Position(), Vec3(1, 4, -4));
        EXPECT_EQ(rod->LocalScale(), Vec3(0.6f));
        EXPECT_LT(glm::distance(scene.Find("fishingSpot/mapCamera")->Position(), Vec3(0, 6, -9)), 1e-4f);
        // The rod hangs below the floor by now, so hiding the floor has to take the rod with it.
        map.ShowMapFloor(false);
        EXPECT_FALSE(rod->ActiveInHierarchy());
        map.Destroy();
        Step();
        EXPECT_FALSE(rod);
    }
}

TEST_F(BattleScenery, TheFogComesAndGoesWithTheAquariumCamera)
{
    BuildMap(100);
    for (const bool aquarium : {true, false}) {
        BattleMap::Instance()->SetAquariumCamera(aquarium);
        // Main alone would not show that the other camera was left on, so the number of cameras on
        // screen is checked first.
        ASSERT_EQ(Camera::OnScreen().size(), 1u);
        EXPECT_EQ(Camera::Main()->GetNode().Name(), aquarium ? "aquaCamera" : "mapCamera");
        EXPECT_EQ(Fog::Current().enabled, aquarium);
    }
}

TEST_F(BattleScenery, AmbienceWaitsForTheSettingStartsOnceAndRepeatsInRealTime)
{
    // The first effect names no clip and must add nothing to the counts below. The second is due 1
    // second after PlayEnv, and again 3 seconds after its clip ends.
    Node& map = Build(R"(<Node behaviour='MapSetter' ref='floorTrans'><AudioSource ref='audioSource'/>
        <EnvEffect ref='envEffectList' isLoop='true'/>
        <EnvEffect ref='envEffectList' clip='bite' isLoop='true' startDelay='1' loopDelay='3'/></Node>)");
    MapSetter& setter = *map.Get<MapSetter>();
    const auto soundsAfter = [&](float seconds) {
        RunFor(seconds);
        return map.Get<AudioSource>()->PlayingClips().size();
    };
    GameManager::SetBGMusic(false);
    setter.PlayEnv();
    EXPECT_EQ(soundsAfter(1.1f), 0u);

    GameManager::SetBGMusic(true);
    // At half speed, a delay that followed the time scale would last 2 real seconds. Hearing the
    // clip after 1.1 shows that it does not.
    Time::SetScale(0.5f);
    setter.PlayEnv();
    // The repeated call must not start a second set of effects, or two clips would be counted
    // below.
    setter.PlayEnv();
    EXPECT_EQ(soundsAfter(0.9f), 0u);
    EXPECT_EQ(soundsAfter(0.2f), 1u);
    // The clip starts at 1.0, so it is due again at 1.0 + round. The next two checks fall at 0.9 +
    // round, when all is silent, and at 1.1 + round, when it plays again.
    const float round = AudioClip::Named("bite").Length() + 3;
    EXPECT_EQ(soundsAfter(round - 0.2f), 0u);
    EXPECT_EQ(soundsAfter(0.2f), 1u);
    setter.StopAllEnv();
    EXPECT_EQ(soundsAfter(0), 0u);
    // Silence for another whole round shows that the pending repeat was cancelled too, not just
    // the clip that was sounding.
    EXPECT_EQ(soundsAfter(round), 0u);
}

TEST_F(BattleScenery, WavesMoveOnlyWhatIsNearAndDieDownTowardsTheBoat)
{
    Node& scene = Build(R"(<Node behaviour='Camera'>
        <Node name='crossed' behaviour='MeshRenderer WaterWave' amp_1='1' waveDirection_1='3 0 0'/>
        <Node name='sine' behaviour='MeshRenderer MakeWave'/></Node>)");
    // Adds vertices at z = 1, -2, -4 and 15 and returns a reader for their heights. The crossed
    // wave has an amplitude of 1 and is expected at 1, 0.6, 0.2 and 0: full height at the first,
    // weaker at the next two towards the boat, and nothing at the far one.
    const auto sheet = [&](std::string_view name) {
        MeshData& mesh = scene.Find(name)->Get<MeshRenderer>()->OwnMesh()->Edit();
        for (const float z : {1.0f, -2.0f, -4.0f, 15.0f}) mesh.Add({.position = {0, 0, z}});
        return [&mesh](size_t vertex) { return mesh.vertices[vertex].position.y; };
    };
    const auto crossed = sheet("crossed");
    const auto sine = sheet("sine");
    RunFor(1);
    for (size_t i = 0; const float height : {1.0f, 0.6f, 0.2f, 0.0f}) EXPECT_FLOAT_EQ(crossed(i++), height);
    EXPECT_NEAR(sine(0), 0.1f * std::sin(1 + Time::Now()), 0.003f);
    EXPECT_EQ(sine(3), 0);
}

TEST_F(BattleScenery, ACrossedWaveShiftsTheWaterAlongItsDirectionByItsPhase)
{
    // A wave number of 1, and a quarter turn of phase: the point at x = 0.5 is read at x = 0.5 - cos 0.5.
    Node& scene = Build(R"(<Node behaviour='Camera'><Node behaviour='MeshRenderer WaterWave' amp_1='1'
        length_1='6.2831855' phase_1='90' waveDirection_1='3 0 0'/></Node>)");
    MeshData& mesh = scene.GetInChildren<MeshRenderer>()->OwnMesh()->Edit();
    mesh.Add({.position = {0.5f, 0, 0}});
    RunFor(0.1f);
    // In numbers, cos 0.5 is about 0.878, so the point is read at -0.378 and its height is about
    // 0.930.
    EXPECT_NEAR(mesh.vertices[0].position.y, std::cos(0.5f - std::cos(0.5f)), 1e-5f);

    // Vertices that come later are raised as well, one in the place of another as that one is.
    mesh.Add({.position = {1.5f, 0, 0}});
    mesh.Add({.position = {1.5f, 0, 0}});
    RunFor(0.1f);
    for (const size_t vertex : {1, 2})
        EXPECT_NEAR(mesh.vertices[vertex].position.y, std::cos(1.5f - std::cos(1.5f)), 1e-5f);
}

TEST_F(BattleScenery, WavesRestWhileTheirCameraIsOffAndCatchUpInTheFrameThatItComesBack)
{
    Node& scene = Build(R"(<Node behaviour='Camera'>
        <Node name='crossed' behaviour='MeshRenderer WaterWave' amp_1='1' omega_1='2' length_1='6.2831855'
              waveDirection_1='3 0 0'/>
        <Node name='sine' behaviour='MeshRenderer MakeWave'/></Node>)");
    // The return type has to be written out: without it the lambda would return a copy of the
    // mesh, and the heights read later would never change.
    const auto sheet = [&](std::string_view name) -> MeshData& {
        MeshData& mesh = scene.Find(name)->Get<MeshRenderer>()->OwnMesh()->Edit();
        mesh.Add({.position = {0, 0, 1}});
        return mesh;
    };
    // At x = 0 the crossed wave's point is read at x = sin 2t.
    const struct {
        MeshData& mesh;
        std::function<float(float)> due;
    } waves[] = {
        {sheet("crossed"), [](float time) { return std::cos(std::sin(2 * time) - 2 * time); }},
        {sheet("sine"), [](float time) { return 0.1f * std::sin(1 + time); }},
    };
    Camera& camera = *scene.Get<Camera>();
    RunFor(0.5f);
    // Heights at the moment the camera goes off, in the order of the waves. They must stay exactly
    // the same for the half second that follows.
    std::vector<float> left;
    for (const auto& [mesh, due] : waves) {
        EXPECT_NEAR(mesh.vertices[0].position.y, due(float(Time::Now())), 1e-4f);
        left.push_back(mesh.vertices[0].position.y);
    }
    camera.SetEnabled(false);
    RunFor(0.5f);
    for (size_t i = 0; i < std::size(waves); ++i) EXPECT_EQ(waves[i].mesh.vertices[0].position.y, left[i]);
    camera.SetEnabled(true);
    // One frame shorter than a fixed step has to be enough: the heights must fit the present time
    // at once instead of going on from where they rested.
    Scene::Step(Time::FIXED_STEP / 2);
    for (const auto& [mesh, due] : waves) EXPECT_NEAR(mesh.vertices[0].position.y, due(float(Time::Now())), 1e-4f);
}

TEST_F(BattleScenery, TheLensStaysWetThenDriesAndHides)
{
    WetLens& lens = *Build("<Node><LensDrops/></Node>").GetInChildren<WetLens>();
    const auto refraction = [&] {
        return std::get<float>(lens.GetInChildren<MeshRenderer>()->material.uniforms.at("_Refraction"));
    };
    EXPECT_FALSE(lens.ActiveSelf());
    lens.StartWet();
    RunFor(0.9f);
    EXPECT_EQ(refraction(), 0.5f);
    // This is 1.75 seconds after the start, and refraction is down to half of its 0.5. At 2.55
    // seconds the lens is hidden, which fits one wet second followed by 1.5 seconds of drying.
    RunFor(0.85f);
    EXPECT_NEAR(refraction(), 0.25f, 0.02f);
    RunFor(0.8f);
    EXPECT_FALSE(lens.ActiveSelf());

    lens.StartWet();
    // Stopping right after the start must hide the lens within 0.05 seconds instead of letting it
    // dry for its full time.
    lens.StopWet();
    RunFor(0.05f);
    EXPECT_FALSE(lens.ActiveSelf());
}

TEST_F(BattleScenery, OnlyALongUpwardFlickWithEnoughEnergyCastsAndOnlyOnce)
{
    Canvas::SetScreenSize({1280, 720});
    Build("<Canvas/>");
    Build("<Node behaviour='Camera'><Node behaviour='Collider BowController' size='9 9 1' pos='0 0 2' "
          "onPress='OnPress'/></Node>");
    int casts = 0;
    BowController::Instance()->onCast.Connect([&] { ++casts; });
    StageManager::Instance().SetCastingEnergy(2);

    // One energy is less than the casting cost of 2, so even a long upward flick only brings up
    // the offer to buy more.
    UserData::Instance().SetEnergy(1, 0);
    Flick(100, 400);
    EXPECT_TRUE(ShowsOnly("askbuyenergy"));
    UserData::Instance().SetEnergy(2, 0);
    // The energy now suffices, but a rise of 140 is too short and the second flick goes down, so
    // neither casts.
    Flick(100, 240);
    Flick(400, 100);
    EXPECT_EQ(casts, 0);

    // A rise of 150 is long enough. The repeat does nothing, because after a cast the area takes
    // no flick until EnableArea is called.
    Flick(100, 250);
    Flick(100, 250);
    EXPECT_EQ(casts, 1);
    BowController::Instance()->EnableArea();
    Flick(100, 250);
    EXPECT_EQ(casts, 2);
}

} // namespace
} // namespace tw
