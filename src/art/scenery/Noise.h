#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>

namespace tw {

class Texture;

/// The shared tile of noise for shaders; see scenery/noise.glsl.
const std::shared_ptr<Texture>& NoiseTile();

/// Repeatable chance for scenery, which must look the same each time and leave the game's random source alone.
class Scatter {
public:
    explicit Scatter(int seed) : state(uint32_t(seed) * 7919u) {}

    float Between(float low, float high);
    float Between(Vec2 range) { return Between(range.x, range.y); }

    /// Each part from -1 to 1.
    Vec3 Offset();

private:
    uint32_t state;
};

/// Smooth noise with features about 1 apart, roughly from -1 to 1.
float Noise(Vec2 point);

/// Layers of noise, each half the size of the one before; roughly from -1 to 1.
float FractalNoise(Vec2 point, int layers);

/// Sharp crests with smooth valleys between them, from 0 to 1.
float RidgedNoise(Vec2 point, int layers);

} // namespace tw
