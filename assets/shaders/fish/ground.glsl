// The ground colour of a fish: dark back to pale belly, never quite even.
#include "fish/chart.glsl"

uniform vec4 uStops[8]; // colour and level
uniform int uStopCount;

#ifdef FRAGMENT
void main()
{
    vec2 cloud = Wander(vPlace.xy * vec2(22.0, 34.0));
    float level = vPlace.z + cloud.x * 0.012;
    vec3 color = uStops[0].rgb;
    for (int i = 1; i < uStopCount; ++i) {
        float t = saturate((level - uStops[i - 1].a) / (uStops[i].a - uStops[i - 1].a));
        color = mix(color, uStops[i].rgb, mix(t, smoothstep(0.0, 1.0, t), 0.5));
    }
    fragColor = vec4(color * (1.0 + cloud.y * 0.025), 1.0);
}
#endif
