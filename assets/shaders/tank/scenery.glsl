// The aquarium's SAND, a PROP, a DISTANT one, a swaying PLANT, the BACKDROP of open water, the SURFACE from below, or
// its SHAFTS of light.
// All is lit at the vertices; only the caustics and the grain are read for each pixel. A vertex with an alpha
// of 0 gives off light.
#include "include/view.glsl"
#include "include/lighting.glsl"

#if defined(SAND) || defined(PROP) || defined(SURFACE)
#define CAUSTICS
#endif

uniform sampler2D uPatterns;
uniform vec4 uColor;

VARYING vec3 vColor;
#ifdef CAUSTICS
VARYING vec3 vSunlit;
VARYING vec4 vWaves;
VARYING vec3 vGrain; // where to read it, and how much of it shows
#endif

#ifdef VERTEX
// The colour of open water in that direction: deep below, and aglow towards the sun.
vec3 OpenWater(vec3 direction)
{
    float glow = saturate(1.0 - length(direction.xy - vec2(-0.1, 0.42)) * 1.45);
    float depth = 0.66 + direction.y * 0.9 - direction.x * direction.x * 0.7;
    return uFog.rgb * (max(depth, 0.3) + glow * 0.45) + uSunColor * (glow * glow * 0.4);
}

void main()
{
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
#if defined(PLANT)
    float current = uTime * 1.1 + world.x * 0.7 + world.z - world.y * 1.3;
    world.xz += aUv.x * vec2(sin(current) * 0.06 + sin(uTime * 0.43 + world.x * 0.3) * 0.05, cos(current * 0.8) * 0.04);
#elif defined(SHAFTS)
    world.x += sin(uTime * 0.27 + aUv.x) * (0.15 + aUv.y * 0.35);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
#if defined(SURFACE)
    // Whatever is tall enough to break the surface must not be cut off by it.
    gl_Position.z = gl_Position.w * 0.999;
#elif defined(BACKDROP)
    gl_Position.z = gl_Position.w * 0.9999;
#endif

    float range = distance(world, uEye);
    vec3 water = OpenWater((world - uEye) / range);
    float clarity = 1.0 - smoothstep(5.5, 22.0, range);
    clarity *= 0.55 + 0.45 * clarity;

#if defined(BACKDROP)
    vColor = water;
#elif defined(SHAFTS)
    vColor = (uSunColor + uFog.rgb * 0.5) * aColor.a * (0.085 + 0.06 * sin(uTime * 0.6 + aUv.x * 1.7));
#elif defined(SURFACE)
    clarity *= 1.0 - smoothstep(9.0, 17.0, world.z - uEye.z);
    vColor = water + uFog.rgb * clarity * 0.1;
    vSunlit = (uSunColor + water * 0.5) * clarity * 0.55;
#else
    vec3 albedo = aColor.rgb * uColor.rgb;
    vec3 normal = normalize(mat3(uModel) * aNormal);
    float sunlit = saturate(dot(normal, uToSun) * 0.75 + 0.25);
    vec3 light = Ambient(normal) * (0.62 + uFog.rgb * 0.5) + uSunColor * sunlit * 0.6;
#ifndef SAND
    light += uSkyColor * (0.16 + 0.4 * saturate(-normal.z)); // through the front glass
#endif
#ifdef PLANT
    light += uSunColor * (0.1 + 0.12 * sin(uTime * 1.7 + world.x * 2.3 + world.y * 3.1));
#endif
    vColor = mix(water, albedo * mix(vec3(1.25), light, aColor.a), mix(sqrt(clarity), clarity, aColor.a));
#ifdef CAUSTICS
    vSunlit = (albedo * 0.6 + 0.25) * uSunColor * (sunlit * sunlit * clarity * 0.75);
#endif
#endif

#ifdef CAUSTICS
    vec2 place = world.xz + world.y * vec2(0.3, 0.6);
    vWaves = vec4(place * 0.17 + uTime * vec2(0.021, 0.013), place.yx * 0.13 - uTime * vec2(0.011, 0.017));
    vWaves += 0.014 * sin(uTime * 0.9 + place.yxyx * 1.1);
#ifdef PROP
    vGrain = vec3((world.xy + world.z * vec2(0.3, 0.7)) * 0.4, clarity * aColor.a);
#else
    vGrain = vec3(world.xz * 0.3, clarity);
#endif
#endif
}
#else
void main()
{
    vec3 color = vColor;
#if defined(SAND)
    color *= 1.0 + (texture(uPatterns, vGrain.xy).g - 0.5) * vGrain.z * 0.7;
#endif
#if defined(PROP)
    color *= 1.0 + (texture(uPatterns, vGrain.xy).b - 0.6) * vGrain.z * 0.9;
    color += vSunlit * texture(uPatterns, vWaves.xy).r;
#elif defined(CAUSTICS)
    float first = texture(uPatterns, vWaves.xy).r;
    float second = texture(uPatterns, vWaves.zw).r;
    color += vSunlit * (first * second * 1.6 + (first + second) * 0.45);
#endif
    fragColor = vec4(color, 1.0);
}
#endif
