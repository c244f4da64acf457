// A fish's eye: a wide pupil in a streaked iris, with the glint that keeps it alive in any light.
#include "fish/chart.glsl"

uniform vec3 uIris;

#ifdef FRAGMENT
void main()
{
    vec2 p = vChart * 2.0 - 1.0;
    float radius = length(p);
    vec3 iris = uIris * (1.0 - p.y * 0.25 + Wander(p / max(radius, 0.01) * 5.0 + 9.0).x * 0.1);
    iris = mix(iris, iris * 0.5 + 0.55, Near(radius - 0.58, 0.12) * 0.7) * (1.0 - smoothstep(0.74, 1.0, radius) * 0.7);
    vec3 color = mix(vec3(0.01, 0.02, 0.04), iris, smoothstep(0.52, 0.58, radius));
    fragColor = vec4(mix(vec3(1.0), color, smoothstep(0.1, 0.19, distance(p, vec2(-0.2, 0.26)))), 1.0);
}
#endif
