// One pattern on a fish's skin; see MarkRecipe. Each kind gives the distance to its shapes, negative inside them.
#include "fish/chart.glsl"

uniform int uKind;
uniform vec4 uColor, uHalo;
uniform vec2 uAlong, uLevels;
uniform float uSeed, uCount, uSize, uStretch, uCover, uSlant, uWobble, uTaper, uSoft;

#ifdef FRAGMENT
const int STRIPES = 0, BARS = 1, SPOTS = 2, PATCH = 3, MOTTLE = 4, BEADS = 6;
const float TEXEL = 0.0014;

// 1 inside the span, falling to 0 over the margin at its ends.
float Within(float value, vec2 span, float margin)
{
    return saturate(min(value - span.x, span.y - value) / margin);
}

// The distance to the nearest of uCount lines spread over the span.
float ToLines(float value, vec2 span)
{
    float pitch = (span.y - span.x) / uCount;
    float index = clamp(floor((value - span.x) / pitch), 0.0, uCount - 1.0);
    return abs(value - span.x - (index + 0.5) * pitch);
}

// Of scattered points, one a cell: the distances to the nearest two, and a random number of the nearest.
vec3 Scatter(vec2 p)
{
    vec3 found = vec3(9.0, 9.0, 0.0);
    for (int i = 0; i < 9; ++i) {
        vec2 cell = floor(p) + vec2(i % 3 - 1, i / 3 - 1);
        vec2 random = Hash(cell + 40.0);
        float range = distance(p, cell + 0.15 + random * 0.7);
        found.y = min(found.y, max(range, found.x));
        if (range < found.x) found.xz = vec2(range, fract(random.x * 31.0));
    }
    return found;
}

float Distance(vec2 skin, float along, float level, float depth, float region)
{
    if (uKind == STRIPES) {
        float thickness = uSize * sqrt(Within(along, uAlong, 0.08)) * min(0.45 + depth * 2.2, 1.0);
        return thickness > 0.0 ? ToLines(level + uSlant * (along - 0.5), uLevels) * depth - thickness * 0.5 : 1.0;
    }
    if (uKind == BARS) {
        float down = saturate((level - uLevels.x) / (uLevels.y - uLevels.x));
        float thickness = uSize * sqrt(Within(level, uLevels, 0.14)) * (1.0 - uTaper * down);
        return thickness > 0.0 ? ToLines(along - uSlant * skin.y, uAlong) - thickness * 0.5 : 1.0;
    }
    if (uKind == BEADS) {
        float off = (level + uSlant * (along - 0.5) - (uLevels.x + uLevels.y) * 0.5) * depth;
        float shrink = 1.0 - uTaper * saturate((along - uAlong.x) / (uAlong.y - uAlong.x));
        return length(vec2(ToLines(along, uAlong) / uStretch, off)) - uSize * 0.5 * shrink;
    }
    if (uKind == PATCH) {
        vec2 radii = vec2(uAlong.y - uAlong.x, uLevels.y - uLevels.x) * 0.5;
        vec2 offset = vec2(along - uSlant * skin.y - uAlong.x, level - uLevels.x) / radii - 1.0;
        return (length(offset) - 1.0) * min(radii.x, radii.y * depth);
    }
    vec2 p = vec2((skin.x - uSlant * skin.y) / uStretch, skin.y) / uSize;
    float noise = Wander(p + uSeed).x * 0.72 + Wander(mat2(1.7, 1.3, -1.3, 1.7) * p + uSeed).y * 0.36;
    if (uKind == MOTTLE) return (noise + 0.9 - 1.8 * uCover * sqrt(region) + 0.3 - 0.3 * region) * uSize * 0.5;

    float spacing = uKind == SPOTS ? 0.95 / sqrt(uCover) : 1.0;
    vec3 points = Scatter(p / spacing + uSeed);
    if (region == 0.0) return 1.0;
    if (uKind == SPOTS) return (points.x * spacing - (0.36 + 0.22 * points.z) * sqrt(region)) * uSize;
    float line = uWobble > 0.0 ? abs(noise) : points.y - points.x;
    return (line - uCover * 0.5 * region) * uSize * 0.5;
}

void main()
{
    float depth = max(vExtra.y * 2.0, 0.01);
    float grain = uKind == BARS ? 0.5 / max(uSize, 0.011) : 30.0;
    vec2 wobble = Wander(vPlace.xy * grain + uSeed) * uWobble * 0.03;
    float along = vPlace.x + wobble.x;
    float level = vPlace.z + wobble.y / depth * 0.6;
    float region = Within(vPlace.x, uAlong, 0.05) * Within(vPlace.z, uLevels, 0.1);
    float range = Distance(vPlace.xy + wobble * 0.5, along, level, depth, region);

    float blur = TEXEL + uSoft * (uKind == PATCH ? 0.05 : uSize * 0.5);
    float inside = 1.0 - smoothstep(-blur, blur, range);
    float ring = uKind == PATCH ? 0.008 : min(uSize * 0.3, 0.008);
    float halo = (1.0 - smoothstep(-blur, blur, range - ring)) * uHalo.a * (1.0 - inside);
    float alpha = inside * uColor.a + halo;
    fragColor = vec4(mix(uColor.rgb, uHalo.rgb, halo / max(alpha, 0.001)), alpha);
}
#endif
