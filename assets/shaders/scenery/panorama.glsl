// How directions are laid out in a map's textures. Most texels go to the bearings ahead and to the low sky.
#include "include/view.glsl"

uniform vec2 uSunAt;  // bearing and elevation
uniform vec2 uSlopes; // of the sight lines at the texture's bottom and top

const float FOCUS = 4.0;

float ColumnOf(float bearing) { return 0.5 + 0.5 * atan(FOCUS * bearing / PI) / atan(FOCUS); }
float BearingOf(float column) { return tan((2.0 * column - 1.0) * atan(FOCUS)) * PI / FOCUS; }

float SkyRowOf(float elevation) { return elevation * 1.2 / (elevation + 0.1 * PI); }
float ElevationOf(float row) { return row * 0.1 * PI / (1.2 - row); }

float RowOf(float slope) { return (slope - uSlopes.x) / (uSlopes.y - uSlopes.x); }

vec3 Direction(float bearing, float elevation)
{
    return vec3(sin(bearing) * cos(elevation), sin(elevation), cos(bearing) * cos(elevation));
}

// A backdrop ignores depth, so it is kept between the clipping planes however far it lies.
vec4 Unclipped(vec3 fromEye)
{
    vec4 position = uProjection * vec4(mat3(uView) * fromEye, 0.0);
    return vec4(position.xy, position.w - 0.02, position.w);
}
