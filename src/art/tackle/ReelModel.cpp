/*
 * Draws a reel in three parts that share one material, with the spool and the handle turned by
 * angles that Update advances from `speed`.
 */
#include "art/tackle/ReelModel.h"

#include "art/tackle/ReelMesh.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

#include <glm/gtx/transform.hpp>

namespace tw {
namespace {

constexpr float GEAR_RATIO = 2.3f;

} // namespace

TW_BEHAVIOUR(ReelModel, Behaviour)
{
    TW_FIELDS(speed);
}

void ReelModel::SetRod(uint32_t rodId, float detail)
{
    const TackleStyle& style = TackleStyle::Of(rodId);
    ReelMesh parts(style, detail);
    frame = Mesh(std::move(parts.frame));
    spool = Mesh(std::move(parts.spool));
    handle = Mesh(std::move(parts.handle));
    material = style.Finish(detail);
}

void ReelModel::Update()
{
    const float turns = speed * Time::DeltaTime();
    // Both angles are kept in turns, from 0 up to 1. At a speed of 2, a step of 0.05 s adds 0.1 to
    // the handle and takes 0.23 from the spool, so a spool at 0 wraps to 0.77.
    handleTurn = glm::fract(handleTurn + std::max(turns, 0.0f));
    spoolTurn = glm::fract(spoolTurn - turns * GEAR_RATIO);
}

void ReelModel::Draw(const Viewpoint& viewpoint)
{
    const Mat4 world = GetNode().WorldMatrix();
    const auto turned = [&](float turn) { return world * glm::rotate(turn * 2 * PI, Vec3(1, 0, 0)); };
    DrawMesh(frame, material, world, viewpoint);
    DrawMesh(spool, material, turned(spoolTurn), viewpoint);
    DrawMesh(handle, material, turned(handleTurn), viewpoint);
}

} // namespace tw
