#include "art/tank/WaterPlants.h"

#include "art/scenery/Noise.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct Grown {
    MeshData mesh;
    /// The chance that the next plant would start from.
    float next;
};

Grown GrowWith(int seed, float largest)
{
    Scatter chance(seed);
    MeshData mesh = GrowWaterPlant(WaterPlant::GRASS, chance, largest);
    return {std::move(mesh), chance.Between(0, 1)};
}

// A tank's layout follows from one chance after another, so grass grown with fewer steps must draw the same chances,
// and reach as far: only the steps that would not show on its screen may go.
TEST(WaterPlants, ShortGrassHasFewerStepsAndTheSameShapeAndChances)
{
    for (const int seed : {1, 7, 104}) {
        const Grown tall = GrowWith(seed, 3);
        const Grown small = GrowWith(seed, 1);
        EXPECT_LT(small.mesh.indices.size(), tall.mesh.indices.size()) << seed;
        EXPECT_EQ(small.next, tall.next) << seed;

        const Bounds a = tall.mesh.Extent();
        const Bounds b = small.mesh.Extent();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(a.min[axis], b.min[axis], 0.02f) << seed << " axis " << axis;
            EXPECT_NEAR(a.max[axis], b.max[axis], 0.02f) << seed << " axis " << axis;
        }
    }
}

} // namespace
} // namespace tw
