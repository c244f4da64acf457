// How directions are laid out in a map's textures. Most texels go to the bearings ahead and to the low sky.
#include "include/view.glsl"

uniform vec2 uSunAt;  // bearing and elevation
uniform vec2 uSlopes; // of the sight lines at the texture's bottom and top

const float FOCUS = 4.0;

float ColumnOf(float bearing) { return 0.5 + 0.5 * atan(FOCUS * bearing / PI) / atan(FOCUS); }
float BearingOf(float column) { return tan((2.0 * column - 1.0) * atan(FOCUS)) * PI / FOCUS; }

// The sky's texture holds the land too. Its low rows are the land's, linear in slope; the rest of the sky lies above
// them, its rows crowded towards the bottom, where a view sees it.
uniform vec3 uSkyRows; // the share of the rows that are the land's, and the slopes at their bottom and top
const float SKY_CROWDING = 0.15;

float SkyRowOfSlope(float slope) { return uSkyRows.x * (slope - uSkyRows.y) / (uSkyRows.z - uSkyRows.y); }
float SlopeOfSkyRow(float row) { return mix(uSkyRows.y, uSkyRows.z, row / uSkyRows.x); }

float SkyRowOf(float elevation)
{
    float knee = atan(uSkyRows.z);
    if (elevation <= knee) return SkyRowOfSlope(tan(elevation));
    float above = (elevation - knee) / (0.5 * PI - knee);
    return uSkyRows.x + (1.0 - uSkyRows.x) * above * (1.0 + SKY_CROWDING) / (above + SKY_CROWDING);
}

float ElevationOf(float row)
{
    if (row <= uSkyRows.x) return atan(SlopeOfSkyRow(row));
    float up = (row - uSkyRows.x) / (1.0 - uSkyRows.x);
    float knee = atan(uSkyRows.z);
    return knee + (0.5 * PI - knee) * up * SKY_CROWDING / (1.0 + SKY_CROWDING - up);
}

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
