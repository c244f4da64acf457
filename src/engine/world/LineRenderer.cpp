/*
 * Draws a line as a flat ribbon that Draw rebuilds from the points at each call. The points are
 * set directly or sampled from a spline by SetSpline. Each one becomes two vertices in the same
 * place, with opposite sides and a heading, from which the shader can widen the ribbon.
 */
#include "engine/world/LineRenderer.h"

#include "engine/gfx/RenderTarget.h"
#include "engine/markup/Binder.h"

#include <glm/gtx/spline.hpp>

namespace tw {

namespace {
constexpr float REFERENCE_HEIGHT = 720;
}

Vec3 SplinePoint(std::span<const Vec3> through, float t)
{
    if (through.size() < 2) return through.empty() ? Vec3(0) : through.front();
    const size_t last = through.size() - 1;
    const float along = Clamp01(t) * float(last);
    // At t = 1 `along` equals `last`, so the cap keeps `i + 1` within the points: five points give
    // i = 3 and a remainder of 1.
    const size_t i = std::min(size_t(along), last - 1);
    const Vec3 from = through[i];
    const Vec3 to = through[i + 1];

    // Beyond its ends the curve carries on as it was bending: three points make one parabola, and two a straight line.
    const auto beyond = [&](Vec3 end, Vec3 next, size_t third) {
        // For points at 0, 1 and 4 this gives 3 * (0 - 1) + 4 = 1, the square of -1.
        return last < 2 ? 2.0f * end - next : 3.0f * (end - next) + through[third];
    };
    return glm::catmullRom(i > 0 ? through[i - 1] : beyond(from, to, 2), from, to,
                           i + 1 < last ? through[i + 2] : beyond(to, from, last - 2), along - float(i));
}

TW_BEHAVIOUR(LineRenderer, Behaviour)
{
    TW_FIELDS(width, color, segmentCount, points);
}

void LineRenderer::SetSpline(std::span<const Vec3> through)
{
    // 32 pieces take 33 points. The old points go before the curve is read, so `through` must not
    // be a view of them.
    const int pieces = std::max(segmentCount, 1);
    points.clear();
    for (int i = 0; i <= pieces; ++i) points.push_back(SplinePoint(through, float(i) / float(pieces)));
}

void LineRenderer::Draw(const Viewpoint& viewpoint)
{
    if (points.size() < 2) return;
    MeshData& mesh = ribbon.Edit();
    mesh.vertices.clear();
    mesh.indices.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        // The heading spans both neighbours, and at an end just the one that exists.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const uint32_t left = mesh.Add({points[i], heading, {-1, 0}});
        mesh.Add({points[i], heading, {1, 0}});
        if (i > 0) mesh.AddQuad(left - 2, left, left + 1, left - 1);
    }
    Material material{.shader = "world/line", .cull = Material::Cull::NONE};
    // A width of 2 becomes 4 pixels on a target 1440 tall.
    material.Set("uColor", color).Set("uWidth", width * float(RenderTarget::BoundSize().y) / REFERENCE_HEIGHT);
    DrawMesh(ribbon, material.Translucent(), Mat4(1), viewpoint);
}

} // namespace tw
