// One frame of drops that run down a lens: their slopes, or (CUTOUT) how far inside a drop each texel lies.
#include "include/screen.glsl"
#include "include/hash.glsl"

uniform float uProgress;

#ifdef FRAGMENT
void main()
{
    vec2 point = vUv * vec2(11.0, 6.2);
    vec2 lane = Hash(vec2(floor(point.x), 3.0));
    point.y += lane.x * 5.0 + lane.y * uProgress * (2.0 - uProgress) * 1.2;
    vec2 chance = Hash(floor(point));
    vec2 offset = (fract(point) - 0.35 - 0.3 * Hash(floor(point) + 50.0)) / (vec2(0.8, 1.0) * (0.1 + 0.2 * chance.x));
#ifdef CUTOUT
    fragColor = vec4(saturate(1.0 - 0.5 * length(offset)) * step(0.45, chance.y));
#else
    fragColor = vec4(offset * 0.3 + 0.5, 0.0, 1.0);
#endif
}
#endif
