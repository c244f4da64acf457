#pragma once

#include "core/Strings.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/gfx/Gpu.h"

#include <chrono>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

/// What a shader's uniform can be given. A colour fills a vec3 or a vec4, whichever the shader declares.
using Uniform = std::variant<int, float, Vec2, Vec3, Vec4, Color, Mat4, std::vector<Vec4>>;

/// A program from one file of assets/shaders, which holds both stages under `#ifdef VERTEX` and `#ifdef FRAGMENT`
/// and may `#include "include/other.glsl"`. The version line and the precision are supplied.
class Shader {
public:
    /// The shared program of "standard" (standard.glsl), or of "standard TEXTURED", where the further words are
    /// defined for the preprocessor. Valid until shutdown or until it is forgotten.
    static Shader& Named(std::string_view name);

    /// Deletes the shared program of that name, if there is one; the next Named compiles it again. The driver keeps
    /// most of a megabyte for each program, so one that only the painting of a picture uses can go once that is done.
    static void Forget(std::string_view name);

    /// Whether the shared program of that name is compiled.
    static bool IsShared(std::string_view name);

    /// A mark in the order of all programs' uses, for ForgetUnusedSince.
    static long Uses();

    /// Forgets the shared program of that name if nothing has used it since Uses gave `mark`.
    static void ForgetUnusedSince(std::string_view name, long mark);

    /// Counts the shared program of that name as used now, if it is compiled, as when it has been readied for use.
    static void CountAsUsed(std::string_view name);

    /// Lets MakeRoom forget the shared program of that name: one that paints pictures now and then, such as a fish's
    /// skin, and is not worth its memory at a moment when memory is dear.
    static void ForgetToMakeRoom(std::string_view name);

    /// Forgets the programs that ForgetToMakeRoom named, such as before a map is painted.
    static void MakeRoom();

    /// Forgets every shared program that nothing has used for that long, such as those of a screen closed a while ago.
    static void ForgetIdle(std::chrono::steady_clock::duration idle);

    /// Compiles at once; throws AssetError with the file and line.
    explicit Shader(std::string_view name);

    void Use() const;

    /// Sets a uniform of the program in use. One that the program does not have is ignored.
    void Set(std::string_view uniform, const Uniform& value) const;

    bool Has(std::string_view uniform) const { return slots.contains(uniform); }

private:
    struct Slot {
        int location;
        unsigned type;
    };

    void FindUniforms();

    GpuObject program{GpuObject::Kind::PROGRAM};
    StringMap<Slot> slots;
    /// Uses() when it was last used, and the time.
    mutable long usedAt = 0;
    mutable std::chrono::steady_clock::time_point usedTime;
};

} // namespace tw
