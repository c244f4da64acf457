/*
 * Holds a colour as four floats and calculates with it part by part, alpha included. Nothing here
 * clamps, so sums and differences can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace tw {

/// A display (sRGB) colour with straight alpha, each part from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromHex(uint32_t rgb, float alpha = 1)
    {
        // Bits above the lowest 24 are ignored, as alpha comes separately: 0xFF8000 gives r 1, g
        // 128/255 or about 0.502, and b 0.
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }

    // Defined below the struct, since a type is incomplete inside its own body.
    static const Color WHITE, BLACK, RED, CLEAR;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// The grey that looks as bright.
    constexpr Color Grey() const
    {
        // The weights add up to 1, so greys keep their brightness, while pure red becomes a grey
        // of 0.299.
        const float brightness = 0.299f * r + 0.587f * g + 0.114f * b;
        return {brightness, brightness, brightness, a};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

} // namespace tw
