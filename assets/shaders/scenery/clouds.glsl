// Paints a map's sky: its gradient, the sun or the moon, stars, a high sheet of cloud and banks of cumulus.
#include "include/screen.glsl"
#include "include/hash.glsl"
#include "scenery/panorama.glsl"

uniform sampler2D uNoise;
uniform vec3 uZenith, uMiddle, uHorizon, uCloud, uShade;
uniform vec4 uGlow, uAurora;
uniform float uDisc, uCumulus, uSheet, uStars;
uniform vec2 uSmoke; // the bearing and elevation in degrees from which a plume rises
uniform float uSkyFloor; // the slope below which the texture is left clear

#ifdef FRAGMENT
vec3 Screen(vec3 under, vec3 light) { return 1.0 - (1.0 - under) * (1.0 - min(light, 1.0)); }

vec3 Stars(vec2 at)
{
    vec2 grid = at * 110.0;
    vec2 chance = Hash(floor(grid));
    float gap = length(fract(grid) - 0.25 - 0.5 * Hash(floor(grid) + 91.0));
    float galaxy = exp(-pow((at.y - 0.15 + at.x * 0.33) * 11.0, 2.0)) * texture(uNoise, at * 1.7).r;
    float star = smoothstep(0.17, 0.02, gap) * pow(chance.x, 14.0 - 12.0 * galaxy) * 1.3;
    return (mix(vec3(0.7, 0.85, 1.0), vec3(1.0, 0.9, 0.8), chance.y) * star + vec3(0.34, 0.3, 0.55) * galaxy * galaxy) * smoothstep(0.0, 0.07, at.y);
}

vec3 Aurora(vec2 at)
{
    float above = at.y - 0.115 - 0.03 * sin(at.x * 7.0 + 1.0) - 0.014 * sin(at.x * 17.0);
    float rays = texture(uNoise, vec2(at.x * 1.3 + above * 0.3, 0.3)).r;
    float light = smoothstep(-0.012, 0.008, above) * exp(-max(above, 0.0) * 24.0 * (1.3 - rays)) * rays * 1.7;
    return mix(uAurora.rgb, vec3(0.6, 0.3, 0.9), saturate(above * 11.0)) * light * uAurora.a;
}

vec3 Disc(vec3 sky, vec2 fromSun)
{
    float radius = radians(uDisc) + 1e-5;
    float gap = length(fromSun) / radius;
    vec3 face = mix(vec3(1.0, 1.0, 0.95), vec3(0.72, 0.78, 0.88), uStars * smoothstep(0.45, 0.62, texture(uNoise, fromSun * 5.0).r));
    sky = Screen(sky, uGlow.rgb * exp((1.0 - gap) * 1.1) * (0.85 - 0.5 * uStars));
    return mix(sky, face, smoothstep(1.12 - 0.08 * uStars, 0.94, gap));
}

vec3 Sheet(vec3 sky, vec3 ray, vec3 lit, float clearing)
{
    vec2 uv = ray.xz / (ray.y + 0.07) * vec2(0.07, 0.085) + uSunAt * 7.0;
    uv += (texture(uNoise, uv * 1.9).ra - 0.5) * 0.035;
    float thickness = texture(uNoise, uv).r;
    float thinning = thickness - texture(uNoise, uv + vec2(0.0, 0.012)).r;
    float density = thickness - 0.72 + 0.5 * uSheet + (texture(uNoise, uv * 3.0).g - 0.66) * 0.14 - clearing * 0.4;
    vec3 color = mix(lit, uShade, saturate(density * 2.6 - thinning * 5.0));
    return mix(sky, color, smoothstep(0.0, 0.2, density) * smoothstep(0.0, 0.06, ray.y) * 0.92);
}

// Shades a billowing mass whose rough outline is where `body` is 0; rgb is its colour and alpha its cover.
vec4 Billows(vec2 uv, float body, float lift, vec2 toLight, vec3 lit, vec3 shade)
{
    float billow = texture(uNoise, uv).g;
    float facing = billow - 0.5 * (texture(uNoise, uv + toLight * 0.012).g + texture(uNoise, uv + toLight * 0.026).g);
    float density = body + (billow - 0.68) * 0.9;
    float light = saturate(lift + facing * 1.5 + 0.3 * exp(-density * 5.0));
    return vec4(mix(shade, lit, smoothstep(0.0, 1.0, light)), smoothstep(0.0, 0.11, density));
}

vec3 Cumulus(vec3 sky, vec2 at, float base, float size, vec3 lit)
{
    vec2 point = vec2(at.x, at.y - base) / size + vec2(base * 917.0, 0.0);
    float bank = sin(point.x * 0.9) * 0.3 + sin(point.x * 0.37 + 1.0) * 0.35 + sin(point.x * 1.9) * 0.14;
    float top = (bank + uCumulus * 1.5 - 0.75) * 1.5 * smoothstep(0.0, 0.25, length(vec2(at.x, base + size * 0.5) - uSunAt) + max(uCumulus - 0.6, 0.0));
    float floorLine = point.y + (texture(uNoise, point * vec2(0.05, 0.2)).a - 0.5) * 0.5;
    vec2 toLight = normalize(vec2(clamp((uSunAt.x - at.x) * 4.0, -1.0, 1.0), 0.8));
    float body = min(top - point.y - 0.12, floorLine * 2.0 + 0.2) * 0.7;
    vec4 cloud = Billows(point * vec2(0.13, 0.16), body, 0.2 + 0.75 * point.y / max(top, 0.5), toLight, lit, uShade);
    return mix(sky, cloud.rgb, cloud.a * smoothstep(-0.12, 0.14, floorLine) * (1.0 - 0.75 * exp(-at.y * 26.0)));
}

vec3 Plume(vec3 sky, vec2 at, vec3 lit)
{
    vec2 offset = at - radians(uSmoke);
    float rise = max(offset.y, 0.0);
    float body = (0.016 + rise * 0.75 - abs(offset.x + rise * rise * 9.0)) * 14.0;
    vec3 shade = mix(vec3(1.0, 0.4, 0.1), uShade * 0.55, smoothstep(0.0, 0.06, rise));
    vec4 smoke = Billows(offset * 3.0, body, 0.1, vec2(-0.6, -0.8), lit * 0.8, shade);
    return mix(sky, smoke.rgb, smoke.a * smoothstep(-0.01, 0.0, offset.y) * smoothstep(0.3, 0.1, rise));
}

void main()
{
    vec2 at = vec2(BearingOf(vUv.x), ElevationOf(vUv.y));
    vec2 fromSun = at - uSunAt;
    vec3 sky = mix(mix(uHorizon, uMiddle, 1.0 - exp(-at.y * 19.0)), uZenith, smoothstep(0.03, 0.3, at.y));
    float nearSun = exp(-length(fromSun * vec2(0.7, 1.3)) * 7.0) * uGlow.a;
    sky = Screen(sky, uGlow.rgb * nearSun * 0.75);
    if (uStars > 0.0) sky += Stars(at) * uStars;
    if (uAurora.a > 0.0) sky = Screen(sky, Aurora(at));
    sky = Disc(sky, fromSun);

    vec3 lit = Screen(uCloud, uGlow.rgb * nearSun * 1.3);
    sky = Sheet(sky, Direction(at.x, at.y), lit, nearSun);
    sky = Cumulus(sky, at, 0.008, 0.03, lit);
    sky = Cumulus(sky, at, 0.042, 0.045, lit);
    sky = Cumulus(sky, at, 0.115, 0.07, lit);
    if (uSmoke.y > 0.0) sky = Plume(sky, at, lit);
    // Below the horizon the texture is clear, for the land that lies there to be laid over the water.
    fragColor = vec4(sky + (Hash(gl_FragCoord.xy).x - 0.5) / 255.0, 1.0) * step(uSkyFloor, tan(at.y));
}
#endif
