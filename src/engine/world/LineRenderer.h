#pragma once

#include "engine/world/Renderer.h"

#include <span>

namespace tw {

/// The point at `t` (0 to 1) of the smooth curve through the points, which spends an equal share of `t` between each
/// two. The origin when there are none.
Vec3 SplinePoint(std::span<const Vec3> through, float t);

/// A smooth-edged line through points of the world, equally wide on the screen at any distance.
class LineRenderer : public Renderer {
public:
    static void Declare(Binder<LineRenderer>& bind);

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) { points = std::move(value); }

    /// Makes the line `segmentCount` pieces of the spline through the points.
    void SetSpline(std::span<const Vec3> through);

    int Queue() const override { return Material::TRANSPARENT + 3; }
    void Draw(const Viewpoint& viewpoint) override;

    /// In pixels of a screen 720 tall.
    float width = 2;
    Color color;
    int segmentCount = 32;

private:
    std::vector<Vec3> points;
    Mesh ribbon;
};

} // namespace tw
