// What the painters of a fish's texture share: they lay a chart (see FishSkin.cpp) flat into one field of the target.
#include "include/hash.glsl"
#include "include/view.glsl"

uniform vec4 uField;
uniform float uBleed;

VARYING vec2 vChart;
VARYING vec3 vPlace;
VARYING vec3 vExtra;

#ifdef VERTEX
void main()
{
    vChart = aUv;
    vPlace = aPosition;
    vExtra = aNormal;
    vec2 border = step(0.9999, aUv) - step(aUv, vec2(0.0));
    vec2 place = mix(uField.xy, uField.zw, aUv) + border * uBleed * vec2(1.0, 2.0);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
#else
// Two smooth noises from -1 to 1.
vec2 Wander(vec2 p)
{
    vec2 cell = floor(p);
    vec2 t = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y) * 2.0 - 1.0;
}

// 1 at a distance of 0, fading to 0 at the width.
float Near(float distance, float width)
{
    return 1.0 - smoothstep(0.0, width, abs(distance));
}
#endif
