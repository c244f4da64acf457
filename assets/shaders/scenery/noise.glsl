// A tile of noise for painting the scenery. Red and alpha are two fractal noises, green is billows, blue is fine grain.
#include "include/screen.glsl"
#include "include/hash.glsl"

#ifdef FRAGMENT
float Smooth(vec2 uv, float cells, float seed)
{
    vec2 cell = floor(uv * cells);
    vec2 f = fract(uv * cells);
    vec4 corners;
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(i & 1, i >> 1);
        corners[i] = dot(Hash(mod(cell + corner, cells) + seed) * 2.0 - 1.0, f - corner);
    }
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(corners.x, corners.y, f.x), mix(corners.z, corners.w, f.x), f.y);
}

float Billow(vec2 uv, float cells)
{
    vec2 cell = floor(uv * cells);
    float nearest = 1.0;
    for (int i = 0; i < 9; ++i) {
        vec2 other = cell + vec2(i % 3 - 1, i / 3 - 1);
        vec2 offset = other + Hash(mod(other, cells) + cells) - uv * cells;
        nearest = min(nearest, dot(offset, offset));
    }
    return 1.0 - nearest * 1.6;
}

void main()
{
    vec4 sum = vec4(0.5, 0.0, 0.5, 0.5);
    float weight = 1.0;
    for (float cells = 4.0; cells < 200.0; cells *= 2.0, weight *= 0.54) {
        float first = Smooth(vUv, cells, 0.0);
        sum += vec4(first * 0.6, Billow(vUv, cells * 2.0) * 0.47, 0.0, Smooth(vUv, cells, 300.0) * 0.6) * weight;
        if (cells > 20.0) sum.b += first * 0.5;
    }
    fragColor = sum;
}
#endif
