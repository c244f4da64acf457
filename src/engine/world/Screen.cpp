#include "engine/world/Screen.h"

#include "core/Shutdown.h"

#include <algorithm>

namespace tw::Screen {

namespace {

constexpr float TARGET_DPI = 600;

float screenDpi = 96;
float resolutionFactor = 1;
long drawnFrames = 0;
const ResetOnShutdown reset{screenDpi, resolutionFactor, drawnFrames};

} // namespace

float Dpi()
{
    return screenDpi;
}

void SetDpi(float dpi)
{
    screenDpi = dpi;
}

void SetResolutionFactor(float factor)
{
    resolutionFactor = factor;
}

float RenderScale()
{
    // A factor of exactly the screen's density must not come out a hair below 1.
    constexpr float ROUNDING = 1.001f;
    return std::min(1.0f, ROUNDING * TARGET_DPI * resolutionFactor / screenDpi);
}

long DrawnFrames()
{
    return drawnFrames;
}

void CountDrawnFrame()
{
    ++drawnFrames;
}

} // namespace tw::Screen
