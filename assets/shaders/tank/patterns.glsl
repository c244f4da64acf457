// A tile for the aquarium. Red is the net of light that waves cast, green is rippled sand, and blue is mottled stone.
#include "include/screen.glsl"
#include "include/hash.glsl"

#ifdef FRAGMENT
// The distances to the nearest and the second nearest of some scattered points.
vec2 Cells(vec2 uv, float cells)
{
    vec2 cell = floor(uv * cells);
    vec2 nearest = vec2(9.0);
    for (int i = 0; i < 9; ++i) {
        vec2 other = cell + vec2(i % 3 - 1, i / 3 - 1);
        float range = length(other + 0.1 + 0.8 * Hash(mod(other, cells) + cells) - uv * cells);
        nearest = vec2(min(nearest.x, range), min(nearest.y, max(nearest.x, range)));
    }
    return nearest;
}

void main()
{
    vec2 turn = vUv * 2.0 * PI;
    vec2 warped = vUv + 0.022 * sin(turn.yx * 3.0 + 1.0) + 0.011 * sin(turn.yx * 7.0 + turn * 2.0);
    vec2 net = Cells(warped, 6.0);
    float light = exp((net.x - net.y) * 9.0) * (0.35 + net.x);

    float grain = Hash(floor(vUv * 256.0)).x - 0.5;
    float ripples = sin((warped.y * 9.0 + warped.x * 2.0) * 2.0 * PI);
    float stone = 1.0 - 0.5 * Cells(warped, 11.0).x - 0.45 * Cells(vUv, 37.0).x;
    fragColor = vec4(light, 0.5 + 0.13 * ripples + 0.16 * grain, stone + 0.12 * grain, 1.0);
}
#endif
