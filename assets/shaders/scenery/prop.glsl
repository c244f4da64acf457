// A prop near the boat, lit per vertex. An alpha of 0 makes it give off light, except on a FLAT one, where alpha is
// opacity. WEATHERED mottles it with the tile of noise. MIRRORED draws its reflection in the water instead.
#include "include/lighting.glsl"

uniform sampler2D uTexture;

VARYING vec4 vColor;
VARYING vec3 vUvAndHeight;

#ifdef VERTEX
void main()
{
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(mat3(uModel) * aNormal);
    vColor = vec4(aColor.rgb * (Ambient(normal) + uSunColor * saturate(dot(normal, uToSun) * 0.55 + 0.25)), aColor.a);
#ifndef FLAT
    vColor = vec4(mix(aColor.rgb, vColor.rgb, aColor.a), 1.0);
#endif
    vUvAndHeight = vec3(aUv, world.y);
#if defined(WEATHERED)
    vUvAndHeight.xy = (world.xy + world.z * vec2(0.2, 0.5)) * vec2(0.1, 0.13);
#elif defined(MIRRORED)
    world.y = -world.y;
    world.x += sin(world.y * 3.0 + world.z + uTime * 2.0) * 0.06 * world.y;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main()
{
    float height = vUvAndHeight.z;
#if defined(MIRRORED)
    float ripple = abs(fract(height * 4.0 + uTime * 0.5) - 0.5);
    fragColor = vec4(mix(vColor.rgb * 0.7, uWater.rgb * 0.5, 0.35), step(0.0, height) * saturate(0.55 - height * (0.1 + ripple * 0.5)));
#elif defined(TEXTURED)
    fragColor = vColor * texture(uTexture, vUvAndHeight.xy);
#elif defined(WEATHERED)
    vec4 grain = texture(uTexture, vUvAndHeight.xy);
    float dry = 0.6 + 0.4 * saturate(height * 7.0 - grain.r * 2.0);
    fragColor = vec4(vColor.rgb * (0.2 + 0.55 * grain.r + 0.5 * grain.g + 0.4 * grain.b) * dry, saturate(1.0 + height * 12.0));
#elif defined(FLAT)
    fragColor = vColor;
#else
    fragColor = vec4(vColor.rgb, saturate(1.0 + height * 12.0));
#endif
}
#endif
