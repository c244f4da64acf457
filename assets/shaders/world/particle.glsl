// One of ParticleEmitter's looks, on a square from -1 to 1. The normal holds a number that varies the particle, the
// share of its life that has passed, and its age.
#include "include/view.glsl"

VARYING vec4 vShape;
VARYING vec4 vColor;
VARYING float vHeight;

#ifdef VERTEX
void main()
{
    vShape = vec4(aUv, aNormal.x * 40.0, aNormal.y);
#ifdef BIRD
    vShape.w = sin(aNormal.z * 7.0 + vShape.z) * smoothstep(-0.3, 0.4, sin(aNormal.z * 0.8 + vShape.z));
#endif
    vColor = aColor;
    vHeight = aPosition.y;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
// Smooth hills from 0 to 1, one to a unit.
float Lumps(vec2 point)
{
    vec2 wave = abs(fract(point) * 2.0 - 1.0);
    wave = wave * wave * (3.0 - 2.0 * wave);
    return 0.5 * (wave.x + wave.y);
}

void main()
{
    vec2 at = vShape.xy;
    float body = 1.0 - dot(at, at);
    vec3 color = vColor.rgb;
#if defined(DROP)
    float alpha = saturate(body * 1.8);
#elif defined(FOAM)
    float coarse = Lumps(at * 1.3 + vShape.z);
    float froth = coarse * 0.55 + Lumps(mat2(2.9, 2.2, -2.2, 2.9) * at + coarse * 0.9 - vShape.z) * 0.45;
    float alpha = saturate((body * (1.15 - 0.6 * vShape.w) - froth) * 3.0) * saturate(body * 3.0);
    color *= 1.0 - froth * vec3(0.2, 0.08, 0.03);
#elif defined(RING)
    float wobble = body + (Lumps(at * 1.2 + vShape.z) - 0.5) * 0.1;
    float alpha = saturate(1.0 - abs(wobble - 0.18) * 8.0) + 0.45 * saturate(1.0 - abs(wobble - 0.55) * 10.0);
#elif defined(BUBBLE)
    float alpha = saturate(body * 8.0) * (0.12 + 0.7 * saturate(1.0 - body * 2.2)) + saturate(1.5 - distance(at, vec2(-0.33, 0.36)) * 6.0);
#elif defined(SPARK)
    float alpha = saturate(body) * saturate(0.03 / (abs(at.x * at.y) + 0.02) - 0.15);
#elif defined(LEAF)
    float alpha = saturate(((1.0 - at.y * at.y) * (0.5 - 0.15 * at.y) - abs(at.x)) * 10.0);
    color *= 0.88 + 0.12 * sign(at.x);
#elif defined(BIRD)
    float span = abs(at.x);
    float wing = span * (0.55 + 0.6 * vShape.w) - span * span * (0.55 - 0.1 * vShape.w);
    float alpha = saturate((0.15 - 0.13 * span - abs(at.y - wing)) * 14.0);
#else
    float alpha = saturate(body) * saturate(body);
#endif
    fragColor = vec4(color, vColor.a * saturate(alpha) * (1.0 - saturate(-vHeight * 6.0) * uWater.a));
}
#endif
