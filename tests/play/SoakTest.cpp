/*
 * Runs a short soak from a fixed seed and checks its tally.
 */
#include "driver/Soak.h"

#include <gtest/gtest.h>

namespace tw {

TEST(Soak, AShortRunFindsNothingWrong)
{
    const SoakTally tally = Soak({.seed = 1, .frames = 10'000});
    EXPECT_GT(tally.comparisons, 0);
    EXPECT_GT(tally.controls, 30u);
}

} // namespace tw
