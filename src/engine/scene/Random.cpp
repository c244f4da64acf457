/*
 * Draws all its random numbers from one shared generator, seeded from the system until Seed
 * replaces its state.
 */
#include "engine/scene/Random.h"

#include <random>

namespace tw::Random {

namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Seed(uint64_t seed)
{
    Generator().seed(seed);
}

int Range(int min, int max)
{
    if (min == max) return min;
    // The bounds may be reversed: Range(5, 2) gives 5, 4 or 3. The 64-bit difference cannot
    // overflow.
    const auto offset = int64_t(Generator()() % uint64_t(std::abs(int64_t(max) - min)));
    return int(min < max ? min + offset : min - offset);
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Value()
{
    constexpr uint64_t STEPS = (1 << 24) - 1;
    return float(Generator()() & STEPS) / float(STEPS);
}

} // namespace tw::Random
