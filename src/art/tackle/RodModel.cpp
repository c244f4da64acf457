/*
 * Shows a rod whose bend follows its loads through a damped spring. Update moves `load` towards
 * the pull and places the tip; Draw bends the mesh to match, always starting from the straight
 * copy that SetRod keeps.
 */
#include "art/tackle/RodModel.h"

#include "art/Anchor.h"
#include "art/tackle/RodMesh.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {
namespace {

constexpr float STIFFNESS = 320;
// Without overshoot this would have to be about 36, twice the root of STIFFNESS. At 13 the rod
// swings past its target before it settles.
constexpr float DAMPING = 13;
constexpr float SIDE_SHARE = 0.55f;

/// The spring would blow up over a longer step.
constexpr float LONGEST_STEP = 0.04f;
constexpr float UNSEEN_CHANGE = 0.0005f;

} // namespace

TW_BEHAVIOUR(RodModel, Behaviour)
{
    TW_FIELDS(rodID, tension, side, bend, detail);
}

void RodModel::SetRod(uint32_t rodId)
{
    rodID = rodId;
    const TackleStyle& style = TackleStyle::Of(rodId);
    straight = RodMesh::Build(style, detail);
    mesh = Mesh(straight);
    // The new mesh is straight, while `load` carries on, so the next Draw bends it again if need
    // be.
    drawnLoad = {};
    material = style.Finish(detail);
    Reel().SetRod(rodId, detail);
    Reel().GetNode().SetLocalPosition(RodMesh::REEL);
    PlaceTip();
}

Node& RodModel::Tip()
{
    return Anchor(GetNode(), "Tip");
}

ReelModel& RodModel::Reel()
{
    Node& seat = Anchor(GetNode(), "Reel");
    ReelModel* reel = seat.Get<ReelModel>();
    return reel ? *reel : seat.Add<ReelModel>();
}

std::vector<Vec3> RodModel::RingPositions() const
{
    const RodCurve curve(load);
    std::vector<Vec3> rings = RodMesh::Rings();
    for (Vec3& ring : rings) ring = GetNode().TransformPoint(curve.Bend(ring));
    return rings;
}

void RodModel::Update()
{
    const float seconds = std::min(Time::DeltaTime(), LONGEST_STEP);
    const Vec2 target = glm::clamp(Vec2(side * SIDE_SHARE, tension + bend), -1.0f, 1.0f);
    loadSpeed += ((target - load) * STIFFNESS - loadSpeed * DAMPING) * seconds;
    load += loadSpeed * seconds;
    PlaceTip();
}

void RodModel::PlaceTip()
{
    Tip().SetLocalPosition(RodCurve(load).Bend(RodMesh::Rings().back()));
}

void RodModel::Draw(const Viewpoint& viewpoint)
{
    // Measured from the load last drawn, not from the last frame, so slow changes add up until
    // they show.
    if (glm::distance(load, drawnLoad) > UNSEEN_CHANGE) {
        RodCurve(load).Bend(straight, mesh.Edit());
        drawnLoad = load;
    }
    DrawMesh(mesh, material, GetNode().WorldMatrix(), viewpoint);
}

} // namespace tw
