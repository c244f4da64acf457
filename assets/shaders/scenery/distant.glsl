// What the shaders share that paint meshes into the panorama: the projection all round the eye, the light and the air.
#include "include/lighting.glsl"
#include "scenery/panorama.glsl"

uniform sampler2D uNoise;
uniform float uEyeHeight, uVisibility, uMistTop;
uniform vec3 uHaze;
uniform vec4 uMist;

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main()
{
    vPosition = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    float range = length(aPosition.xz);
    vec2 uv = vec2(ColumnOf(atan(aPosition.x, aPosition.z)), RowOf((aPosition.y - uEyeHeight) / range));
    gl_Position = vec4(uv * 2.0 - 1.0, log2(range) / 8.0 - 1.0, 1.0);
}
#else
vec3 Lit(vec3 albedo, vec3 normal, float sunlight, float openness)
{
    return albedo * (Ambient(normal) * (0.4 + 0.5 * openness) + uSunColor * saturate(dot(normal, uToSun) * 0.85) * sunlight);
}

vec4 ThroughAir(vec3 color)
{
    float range = length(vPosition.xz);
    color = mix(uHaze, color, exp(-range / uVisibility));
    float wisps = texture(uNoise, vec2(vPosition.x, vPosition.y * 6.0) / range * 0.9).r;
    float mist = exp(-vPosition.y / (uMistTop * (0.1 + 3.0 * wisps * wisps))) * (1.0 - exp(-range * 0.003));
    return vec4(mix(color, uMist.rgb, mist * uMist.a), 1.0);
}
#endif
