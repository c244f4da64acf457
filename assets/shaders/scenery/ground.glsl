// Paints a landform: soil, bare rock where it is steep, a beach, snow, a waterfall and lava. See Terrain::Ground.
#include "scenery/distant.glsl"

uniform vec3 uGround, uRock;
uniform vec4 uBeach, uLava;
uniform float uSnowLine, uBare;
uniform vec2 uFalls; // bearing and width in degrees

#ifdef FRAGMENT
void main()
{
    if (vPosition.y < 0.0) discard;
    float level = vColor.b;

    // The grain is sized by distance, so that it is equally fine in the picture wherever the land lies.
    float range = length(vPosition.xz);
    vec2 uv = vec2(atan(vPosition.x, vPosition.z), vPosition.y / range + log(range) * 0.12);
    vec4 grain = texture(uNoise, uv * vec2(3.4, 2.4)) - 0.5;
    vec2 face = uv * vec2(3.0, 1.5) + grain.ra * 0.025;
    vec4 crags = texture(uNoise, face) - 0.5;
    vec2 ledge = crags.g + 0.5 - vec2(texture(uNoise, face + vec2(0.005, 0.0)).g, texture(uNoise, face + vec2(0.0, 0.005)).g);
    float strata = texture(uNoise, vec2(uv.x * 0.3, level * 0.5 + grain.r * 0.03)).a;

    vec3 normal = normalize(vNormal);
    float rocky = smoothstep(-0.04, 0.04, 1.0 - normal.y - (1.0 - uBare) * 0.7 + grain.r * 0.5 + grain.b * 0.15);
    normal = normalize(normal + vec3(ledge * vec2(7.0, 5.0) + grain.ab * 0.6, 0.0) * (0.3 + 0.7 * rocky));
    vec3 albedo = mix(uGround * (1.0 + grain.a * vec3(0.9, 0.5, 0.2) + grain.b * 0.35), uRock * (0.55 + 0.7 * strata + crags.g * 0.6 + crags.b * 0.3), rocky);

    float snow = level - uSnowLine + grain.a * 0.45 + (normal.y - 0.72) * 0.8 + (0.8 - vColor.g) * 0.3;
    albedo = mix(albedo, vec3(0.97, 0.98, 1.0), smoothstep(-0.02, 0.02, snow));
    float shore = vPosition.y / (1.0 + range * 0.0032);
    albedo = mix(albedo * (0.6 + 0.4 * saturate(shore)), uBeach.rgb, uBeach.a * smoothstep(1.1, 0.8, shore + grain.r));
    vec3 color = Lit(albedo, normal, vColor.r, vColor.g);

    float stream = abs(degrees(uv.x) - uFalls.x + grain.r * 0.3) / max(uFalls.y * (0.75 - 0.45 * level), 1e-4);
    float spray = texture(uNoise, uv * vec2(17.0, 1.5)).r;
    color = mix(color, (uSkyColor + uSunColor * 0.55) * (0.35 + 1.0 * spray), smoothstep(1.0, 0.6, stream + spray - 0.5) * step(level, 0.8));

    float vein = abs(texture(uNoise, vec2((vUv.x - 0.5) / (1.25 - level) * 1.3, level * 0.06) + grain.ra * 0.015).r - 0.5);
    float heat = smoothstep(0.03, 0.0, vein + (0.9 - level) * 0.024) + smoothstep(0.85, 1.0, level) * 0.6;
    fragColor = ThroughAir(color);
    fragColor.rgb += (uLava.rgb * heat + vec3(0.3, 0.4, 0.1) * heat * heat) * uLava.a;
}
#endif
