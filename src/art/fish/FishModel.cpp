/*
 * Swims and draws one fish. Awake and SetSpecies fetch the look for the species, Update eases the
 * public numbers into the shown ones and makes a pose of them, and Draw puts that pose on the mesh
 * and material that suit the fish's size on the screen. Without a look, Update and Draw do
 * nothing.
 */
#include "art/fish/FishModel.h"

#include "art/Anchor.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {
namespace {

constexpr float EASING_RATE = 7;
constexpr float THRASHES_PER_SECOND = 3.1f;
constexpr float FINE_FROM_PIXELS = 230;
constexpr float COARSE_FROM_PIXELS = 160;
constexpr float ROUGH_FROM_PIXELS = 90;

} // namespace

TW_BEHAVIOUR(FishModel, Behaviour)
{
    TW_FIELDS(fishID, swimSpeed, effort, thrash, turn, color, detail);
}

void FishModel::SetSpecies(uint32_t fishId)
{
    fishID = fishId;
    look = FishLook::Shared(fishId);
    if (!look) return;
    Mouth().SetLocalPosition(look->mouth);

    // Fish that are made together must not beat in step, and the game's chance is not ours to draw on.
    pose.phase = glm::fract(float(Identity().slot) * std::numbers::phi_v<float>);
}

Node& FishModel::Mouth()
{
    return Anchor(GetNode(), "LineEnd_P");
}

Vec3 FishModel::Size() const
{
    return look ? look->size : Vec3(0);
}

void FishModel::ReleaseSkins() const
{
    if (look) look->ReleaseSkins();
}

void FishModel::Update()
{
    if (!look) return;
    const float seconds = Time::DeltaTime();
    shownEffort = Lerp(shownEffort, effort, seconds * EASING_RATE);
    shownThrash = Lerp(shownThrash, thrash, seconds * EASING_RATE);
    shownTurn = Lerp(shownTurn, turn, seconds * EASING_RATE);

    const float drive = std::max(shownEffort, shownThrash);
    // At a drive of 0.5 the last factor is 0.4 + 0.5 * 1.2 = 1, the species' own beat; at 0 it is
    // 0.4 and at 1 it is 2.2.
    pose.phase = glm::fract(pose.phase + seconds * look->beat * swimSpeed * (0.4f + drive * (0.6f + 1.2f * drive)));
    pose.stroke = 0.45f + 1.1f * drive;
    thrashPhase = glm::fract(thrashPhase + seconds * THRASHES_PER_SECOND);
    pose.curl = std::clamp(shownTurn + shownThrash * std::sin(thrashPhase * 2 * PI), -1.0f, 1.0f);
}

void FishModel::Draw(const Viewpoint& viewpoint)
{
    if (!look) return;
    const Mat4 world = GetNode().WorldMatrix();
    auto& [mesh, material] = VersionFor(world, viewpoint);
    // The material belongs to the look, which other fish may share, so colour and pose are set
    // anew before each draw.
    pose.ApplyTo(material.Set("uColor", color));
    DrawMesh(*mesh, material, world, viewpoint);
}

FishLook::Version& FishModel::VersionFor(const Mat4& world, const Viewpoint& viewpoint) const
{
    const float pixelsAtUnitRange = viewpoint.projection[1][1] * float(RenderTarget::BoundSize().y) / 2;
    const float range = glm::distance(Vec3(world[3]), viewpoint.Eye());
    // The model is 1 long along z, so the length of this column is its shown length. The limits
    // are multiplied by the range, which spares a division by a range of 0.
    const float pixels = glm::length(Vec3(world[2])) * pixelsAtUnitRange * detail;
    if (pixels > FINE_FROM_PIXELS * range) return look->fine;
    if (pixels > COARSE_FROM_PIXELS * range) return look->coarse;
    return pixels > ROUGH_FROM_PIXELS * range ? look->rough : look->sketch;
}

} // namespace tw
