// A tile of caulked deck planks that run along v.
#include "include/screen.glsl"
#include "include/hash.glsl"

uniform vec3 uWood;

#ifdef FRAGMENT
void main()
{
    float across = vUv.x * 10.0;
    vec2 plank = Hash(vec2(floor(across), 11.0));
    float along = fract(vUv.y + plank.x);
    float wander = sin(along * 2.0 * PI + plank.y * 9.0) * 0.7 + sin(along * 6.0 * PI + across * 2.0) * 0.25;
    float grain = sin((across * 4.0 + wander) * 6.0) * 0.5 + sin((across * 7.3 + wander * 1.7) * 6.0) * 0.3;
    float seam = smoothstep(0.01, 0.07, 0.5 - abs(fract(across) - 0.5)) * (0.5 + 0.5 * smoothstep(0.0, 0.008, 0.5 - abs(along - 0.5)));
    fragColor = vec4(uWood * (0.86 + 0.2 * plank.y + 0.06 * grain) * (0.42 + 0.58 * seam), 1.0);
}
#endif
