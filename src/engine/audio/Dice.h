#pragma once

#include <cstdint>
#include <string_view>

namespace tw {

/// Chance that comes out the same on every machine and on any thread, so that a recipe always gives the same sound.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed * 2654435761U | 1) {}

    explicit Dice(std::string_view name) : state(1)
    {
        for (const unsigned char letter : name) state = (state + letter) * 2654435761U | 1;
    }

    /// From -1 to 1.
    float Roll()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<int32_t>(state)) * 0x1p-31f;
    }

private:
    uint32_t state;
};

} // namespace tw
