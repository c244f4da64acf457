#pragma once

#include "engine/base/Color.h"

#include <optional>

// The game runs without a graphics context until something is drawn, so the classes of this folder are plain data up
// to their first use. Whatever they hold on the graphics side is released at shutdown and made again when next needed.
namespace tw {

/// Owns one OpenGL object. Empty at first, and again after a shutdown.
class GpuObject {
public:
    enum class Kind { TEXTURE, BUFFER, VERTEX_ARRAY, FRAMEBUFFER, RENDERBUFFER, PROGRAM, SAMPLER };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    /// OpenGL's name for the object; 0 when empty.
    unsigned Id() const;
    explicit operator bool() const { return Id() != 0; }

private:
    Kind kind = Kind::TEXTURE;
    unsigned id = 0;
    int generation = 0;
};

namespace Gpu {

/// Fills the bound target with the colour, if one is given, and empties its depth buffer if asked.
void Clear(std::optional<Color> color, bool depth = true);

/// Whoever issues a draw call counts it here.
void CountDrawCall();

/// The draw calls since the game started; a frame's cost is the difference of two readings.
long DrawCalls();

/// Whether the processor does the drawing, so that every pixel is dear.
bool IsSoftware();

/// Hands everything that was asked for to the driver, without waiting for it to be drawn.
void Flush();

/// Waits until everything that was asked for has been drawn.
void Finish();

/// Hands everything that was asked for to the driver, as Flush does, and notes how far that reaches.
void HandOver();

/// Whether everything that the last HandOver gave the driver has been drawn; true if nothing was handed over.
bool HandedOverIsDrawn();

} // namespace Gpu

} // namespace tw
