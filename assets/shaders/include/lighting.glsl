// The light that all lit surfaces share. Normals and directions are unit vectors in world space.
#include "include/view.glsl"

vec3 Ambient(vec3 normal)
{
    return mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
}

// A gloss of 0 is matt and 1 is wet; metal tints what is mirrored with the surface's own colour.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toEye, float gloss, float metal)
{
    float sunlit = saturate(dot(normal, uToSun) * 0.85 + 0.15);
    vec3 color = albedo * (Ambient(normal) + uSunColor * sunlit) * (1.0 - 0.55 * metal);

    float facing = saturate(dot(normal, toEye));
    float mirroredUp = 2.0 * facing * normal.y - toEye.y;
    vec3 mirrored = mix(uGroundColor * 0.6, uSkyColor * 1.5, smoothstep(-0.15, 0.25, mirroredUp));
    float grazing = (1.0 - facing) * (1.0 - facing);
    color += mirrored * (albedo * metal * 0.7 + gloss * (0.02 + 0.3 * grazing * grazing));

    float aligned = saturate(dot(normal, normalize(uToSun + toEye)));
    float sharpness = 8.0 + 110.0 * gloss * gloss;
    float highlight = aligned / (sharpness - sharpness * aligned + aligned);
    return color + uSunColor * mix(vec3(1.0), albedo + 0.2, metal) * (highlight * highlight * gloss * 1.1);
}

vec3 Fogged(vec3 color, float range)
{
    float depth = range * uFog.a;
    return mix(uFog.rgb, color, 1.0 / (1.0 + depth + 0.5 * depth * depth));
}
