#pragma once

/// What the game knows of the monitor, and how finely it draws the world on it.
namespace tw::Screen {

/// Pixels to the inch.
float Dpi();
void SetDpi(float dpi);

/// Scales the density that the world is drawn at, which is at most 600 dpi.
void SetResolutionFactor(float factor);

/// The world's pixels to one of the window's; at most 1.
float RenderScale();

/// The pictures shown so far. The logic catches up on a slow machine, so this is the count that tells its speed.
long DrawnFrames();
void CountDrawnFrame();

} // namespace tw::Screen
