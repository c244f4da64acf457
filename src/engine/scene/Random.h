#pragma once

#include <cstdint>

/// The game's one source of chance.
namespace tw::Random {

/// Makes what follows repeatable.
void Seed(uint64_t seed);

/// A whole number in [min, max), or `min` when the two are equal.
int Range(int min, int max);

/// A number in [min, max].
float Range(float min, float max);

/// A number in [0, 1].
float Value();

} // namespace tw::Random
