/*
 * Keeps the clocks in one file-local record: Advance moves them on once a frame and the getters
 * only read them.
 */
#include "engine/scene/Time.h"

#include "core/Shutdown.h"

namespace tw::Time {

namespace {

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    long frames = 0;
} clocks;

const ResetOnShutdown reset{clocks};

} // namespace

float DeltaTime()
{
    return clocks.delta;
}

float UnscaledDeltaTime()
{
    return clocks.unscaledDelta;
}

double Now()
{
    return clocks.now;
}

double UnscaledNow()
{
    return clocks.unscaledNow;
}

long FrameCount()
{
    return clocks.frames;
}

float Scale()
{
    return clocks.scale;
}

void SetScale(float scale)
{
    clocks.scale = scale;
}

void Advance(float unscaledSeconds)
{
    clocks.unscaledDelta = unscaledSeconds;
    // The scale takes part only here, so a change waits for the next Advance. At 0.5, a frame of
    // 0.02 s adds 0.01 s to now.
    clocks.delta = unscaledSeconds * clocks.scale;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
    ++clocks.frames;
}

} // namespace tw::Time
