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

Grown GrowWith(WaterPlant kind, int seed, float largest)
{
    Scatter chance(seed);
    MeshData mesh = GrowWaterPlant(kind, chance, largest);
    return {std::move(mesh), chance.Between(0, 1)};
}

// A tank's layout follows from one chance after another, so a plant grown with fewer steps must draw the same chances,
// and reach as far: only the steps that would not show on its screen may go.
TEST(WaterPlants, APlantNeverShownLargeHasFewerStepsAndTheSameShapeAndChances)
{
    struct Case {
        WaterPlant kind;
        float tall;
        float small;
    };
    for (const auto& [kind, tallest, smallest] : {Case{WaterPlant::GRASS, 3, 1}, Case{WaterPlant::SWORD, 2, 0.6f}}) {
        for (const int seed : {1, 7, 104}) {
            const Grown tall = GrowWith(kind, seed, tallest);
            const Grown small = GrowWith(kind, seed, smallest);
            EXPECT_LT(small.mesh.indices.size(), tall.mesh.indices.size()) << EnumName(kind) << seed;
            EXPECT_EQ(small.next, tall.next) << EnumName(kind) << seed;

            const Bounds a = tall.mesh.Extent();
            const Bounds b = small.mesh.Extent();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(a.min[axis], b.min[axis], 0.02f) << EnumName(kind) << seed << " axis " << axis;
                EXPECT_NEAR(a.max[axis], b.max[axis], 0.02f) << EnumName(kind) << seed << " axis " << axis;
            }
        }
    }
}

} // namespace
} // namespace tw
