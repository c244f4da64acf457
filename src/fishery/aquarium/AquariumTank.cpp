/*
 * Dresses the tank for a fishery and lets its fish in gradually. Set chooses scenery, palette, fog
 * and water height, and SetColor can later change the palette alone. MakeAquariumFish returns a
 * swimmer at once but queues its body, which Update releases one a frame. The fog is the current
 * global one, so the tank's settings reach beyond its own nodes.
 */
#include "fishery/aquarium/AquariumTank.h"

#include "art/fish/FishModel.h"
#include "art/fish/FishScaler.h"
#include "art/tank/TankScenery.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "fishery/aquarium/FlockController.h"
#include "foundation/UITools.h"
#include "player/fishery/AquariumData.h"

namespace tw {

namespace {

struct Palette {
    uint32_t caustics_color;
    uint32_t light2_color;
    uint32_t fog_color;
    uint32_t obj_color;
};

constexpr Palette PALETTES[] = {
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {0xCDFFCC, 0x99FFA6, 0x00BC17, 0x94FF9F},
    {0xDC99FF, 0xF3ADFF, 0x891BBF, 0xE094FF}, {0xFFCE99, 0xFFD8AC, 0xDB7D1E, 0xFFBC94},
    {0x99FDFF, 0xACFFF6, 0x2DFFD2, 0x94FFF7}, {0x99ABFF, 0xACB7FF, 0x0049BC, 0x94A4FF},
    {0xFF99B9, 0xFFACC5, 0xFF75A5, 0xFF94C4}, {0xE0FF99, 0xE2FFAC, 0xB8E324, 0xDFFF94},
};

constexpr Vec3 SURFACE{0, 1.059f, -0.733535f};
constexpr Vec3 HIGH_SURFACE{0, 1.5f, -0.733535f};
constexpr uint16_t HIGH_SURFACE_FISHERY = 1000;

constexpr float DAMPING_AT_UNIT_LENGTH = 0.78f;
constexpr float DEFAULT_DAMPING = 1.55f;

} // namespace

TW_BEHAVIOUR(AquariumTank, Behaviour)
{
    TW_FIELDS(swimmerTemplate, radius, fogDensity, fishRoot, causticsLight, light2Light, scenery, waterEffectTrans,
              passersBy);
}

void AquariumTank::Set(uint16_t fisheryId, int colorIndex)
{
    scenery->Furnish(fisheryId);
    SetColor(colorIndex);
    Fog::Current().density = fogDensity;
    waterEffectTrans->SetLocalPosition(fisheryId == HIGH_SURFACE_FISHERY ? HIGH_SURFACE : SURFACE);

    const auto species = GameManager::ServerGD().GetFishesOnFishery(fisheryId);
    // The maximum of an empty range is undefined, so the shadows keep the shape they have.
    if (species.empty()) return;
    const ServerFishData* heaviest = std::ranges::max(species, {}, &ServerFishData::FishBaseWgt);
    for (const auto& shadow : passersBy) shadow->SetSpecies(heaviest->FishID);
}

// The fishery keeps a fish of each of its species ready to bite, so the looks outlive the tank; those fish paint a
// skin again only once they are drawn.
void AquariumTank::OnDestroy()
{
    for (const FishModel* fish : GetAllInChildren<FishModel>()) fish->ReleaseSkins();
}

void AquariumTank::SetColor(int colorIndex)
{
    // The cast turns a negative index into a huge one, so -1 fails the same test as 8 and both
    // give palette 0.
    const Palette& palette = PALETTES[size_t(colorIndex) < std::size(PALETTES) ? colorIndex : 0];
    causticsLight->SetColor(Color::FromHex(palette.caustics_color));
    light2Light->SetColor(Color::FromHex(palette.light2_color));
    Fog::Current().color = Color::FromHex(palette.fog_color);
    scenery->SetTint(Color::FromHex(palette.obj_color));
}

Vec3 AquariumTank::GetRandomPoint() const
{
    const float height = Random::Range(-1.0f, 1.0f);
    const float bearing = Random::Range(0.0f, 2 * PI);
    // Height and bearing are both uniform, which spreads the points evenly over the sphere. A
    // height of 0.6 gives a level radius of 0.8, and 0.36 + 0.64 = 1 keeps the point on the
    // surface.
    const float level = std::sqrt(1 - height * height);
    return GetNode().Position() + Vec3(level * std::sin(bearing), height, level * std::cos(bearing)) * radius;
}

Node& AquariumTank::MakeAquariumFish(const AquariumFishData& fish)
{
    const FishScaler* const scaler = GameManager::GetFishScale(fish.FishID());
    FlockController& swimmer = UITools::AddObject(*fishRoot, *swimmerTemplate);
    // Damping is inverse to length, so small fish turn faster: a scale of 0.5 gives 1.56, and a
    // scale of 2 gives 0.39.
    swimmer.damping = scaler ? DAMPING_AT_UNIT_LENGTH / scaler->aquariumScale : DEFAULT_DAMPING;
    arrivals.push_back({&swimmer, fish.FishID(), scaler ? scaler->aquariumScale : 1});
    return swimmer.GetNode();
}

void AquariumTank::Update()
{
    if (arrivals.empty()) return;
    const auto& [swimmer, fishID, length] = arrivals.front();
    // The swimmer may have been destroyed while it waited, as when its row is rebuilt; its entry
    // is then just dropped.
    if (swimmer) swimmer->Release(fishID, length);
    // Comes last because the names above refer into the front entry.
    arrivals.pop_front();
}

} // namespace tw
