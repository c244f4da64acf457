#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace tw {

/// One sun, light from the sky above and the ground below, and fog. The defaults suit a model shown by itself.
struct Lighting {
    Vec3 toSun{-0.4f, 0.7f, -0.6f};
    Color sun{0.68f, 0.65f, 0.58f};
    Color sky{0.58f, 0.63f, 0.70f};
    Color ground{0.36f, 0.40f, 0.45f};
    Color fog;
    /// The part of a surface's colour that fog takes for each unit of distance.
    float fogDensity = 0;
    /// Unless it is clear, there is water of this colour below y = 0, and what sinks into it fades from sight.
    Color water = Color::CLEAR;

    bool operator==(const Lighting&) const = default;
};

/// Where a picture is taken from, and in what light; shaders receive it through include/view.glsl.
struct Viewpoint {
    Mat4 view{1};
    Mat4 projection{1};
    Lighting lighting;
    float time = 0;

    /// A perspective view with a vertical field of view in degrees.
    static Viewpoint LookAt(Vec3 eye, Vec3 target, float fieldOfView, float aspect, float near = 0.05f,
                            float far = 500);

    Vec3 Eye() const;
};

/// Draws into the bound target. It sets all the state that it needs and leaves it so.
void DrawMesh(Mesh& mesh, const Material& material, const Mat4& model, const Viewpoint& viewpoint,
              IndexRange range = {});

/// Covers the bound target with a material whose shader includes include/screen.glsl. Depth plays no part.
void DrawFullScreen(const Material& material, const Viewpoint& viewpoint = {});

/// Makes a software renderer let go of what its finished work read, and waits for all of it. Mesa's keeps each part of
/// the work handed over to it, with a hold on every texture that the part read, until it takes that part for new work,
/// and it takes the first that is done. So the parts that only a busier stretch of frames needed keep their textures,
/// however large, until the frames are as busy again. It counts on the driver's threads taking up work more slowly
/// than it is handed over, as many threads do: with two or four of them it lets go of less, or nothing. For moments of
/// loading: it takes one or two milliseconds besides the wait.
void LetGoOfFinishedWork();

/// A picture, with smooth edges and a clear background, of what the action draws.
Bitmap DrawToBitmap(int width, int height, const std::function<void()>& action);

} // namespace tw
