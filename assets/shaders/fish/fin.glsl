// One fin of a fish: rays with a thin membrane between them, or solid flesh when there are no rays.
#include "fish/chart.glsl"

uniform sampler2D uPigment;
uniform float uRays, uNotch, uSpiny, uSize;
uniform vec4 uColor, uTip, uRim, uSpots, uBands, uBars;

#ifdef FRAGMENT
vec3 Over(vec3 color, vec4 paint, float amount)
{
    return mix(color, paint.rgb, paint.a * amount);
}

float Spots(vec2 p)
{
    p.x += mod(floor(p.y), 2.0) * 0.5;
    vec2 random = Hash(floor(p) + 60.0);
    return 1.0 - smoothstep(-0.06, 0.06, distance(fract(p), 0.33 + random * 0.34) - 0.17 - random.x * 0.12);
}

void main()
{
    bool rayed = uRays > 0.0;
    float outward = vChart.y;
    float reach = outward * vPlace.z / uSize;
    float between = abs(fract(vChart.x * max(uRays - 1.0, 1.0) + 0.5) * 2.0 - 1.0);
    float ray = rayed ? 1.0 - smoothstep(0.1, 0.6, between) : 0.0;

    float notch = vChart.x < uSpiny ? uNotch : 0.0;
    float edge = rayed ? 1.0 - max(notch, 0.035) * sin(between * PI * 0.5) : 1.1;

    vec3 color = mix(uColor.rgb, uTip.rgb, smoothstep(0.25, 0.9, rayed ? mix(outward, reach, 0.5) : reach));
    color = Over(color, uBands, smoothstep(-0.25, 0.25, sin(reach * uSize * 170.0 + Wander(vPlace.xy * 50.0).x * 1.2)));
    color = Over(color, uBars, smoothstep(0.0, 0.3, -cos(vChart.x * uRays)));
    color = Over(color, uSpots, Spots(vPlace.xy * 42.0));
    color = Over(color, uRim, 1.0 - smoothstep(0.008, 0.016, (min(edge, 1.0) - outward) * vPlace.z));
    float root = 1.0 - smoothstep(0.0, min(0.035, uSize * 0.3), outward * vPlace.z - 0.003);
    vec3 flesh = texture(uPigment, vExtra.xy).rgb * (1.0 - 0.14 * vExtra.y);
    color = mix(color, flesh, root * (0.9 - 0.5 * smoothstep(0.5, 0.8, vExtra.y)));
    color *= rayed ? mix(1.1, 0.76, ray * (1.0 - root * 0.7)) : 1.0 + 0.08 * cos(vChart.x * PI);

    float membrane = rayed ? mix(1.0, 0.84, smoothstep(0.2, 1.0, outward) * (1.0 - ray)) : 1.0;
    float opacity = mix(uColor.a, uTip.a, outward) * membrane;
    fragColor = vec4(color, max(opacity, root) * (1.0 - smoothstep(-0.025, 0.005, outward - edge)));
}
#endif
