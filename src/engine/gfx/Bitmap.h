#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tw {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height * 4) {}

    uint8_t* At(int x, int y) { return pixels.data() + (size_t(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const { return pixels.data() + (size_t(y) * width + x) * 4; }

    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);

    /// The mean of a block of pixels, each weighted by its alpha.
    Color Mean(int left, int top, int columns, int rows) const;

    /// At no more than that size, each pixel the mean of those that it replaces.
    Bitmap Shrunk(int width, int height) const;

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace tw
