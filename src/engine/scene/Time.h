#pragma once

/// The frame loop's clocks, in seconds. Game time is real time multiplied by the scale.
namespace tw::Time {

/// The logic runs at this rate whatever the monitor's, because some rules count frames.
inline constexpr int FRAME_RATE = 60;
inline constexpr float FRAME = 1.0f / FRAME_RATE;

/// The game time between two FixedUpdate steps.
inline constexpr float FIXED_STEP = 0.02f;

float DeltaTime();
float UnscaledDeltaTime();

/// The time since the game started.
double Now();
double UnscaledNow();

long FrameCount();

float Scale();

/// Takes effect with the next frame. At 0 the frame steps still run, with a time step of 0.
void SetScale(float scale);

/// Begins a frame of that length; the scene calls it.
void Advance(float unscaledSeconds);

} // namespace tw::Time
