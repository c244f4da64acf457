// Works scales, gills, the mouth and the lateral line into a fish's painted skin. Alpha is the tilt of the surface.
#include "fish/chart.glsl"

uniform sampler2D uPigment;
uniform float uScale, uRelief, uLine, uGill, uSlits, uWinged, uTeeth, uLips;
uniform vec3 uEyeAt; // along, height, radius
uniform vec4 uMouth; // from, to, level, gape
uniform vec4 uLipColor;

#ifdef FRAGMENT
const vec3 THROAT = vec3(0.24, 0.07, 0.09);

// Scales overlap like tiles, the front one on top. Gives the brightness and the tilt.
vec2 Scales(vec2 p)
{
    const float PITCH = 0.58, RADIUS = 0.66;
    vec2 result = vec2(0.0);
    for (int i = 1; i >= -1; --i) {
        float column = floor(p.x / PITCH) + float(i);
        float stagger = mod(column, 2.0) * 0.5;
        vec2 centre = vec2(column * PITCH, floor(p.y - stagger + 0.5) + stagger);
        float range = distance(p, centre) / RADIUS;
        vec2 random = Hash(centre * 7.0 + 90.0) - 0.5;
        vec2 own = vec2(smoothstep(0.35, 0.9, range) * 0.42 - 0.12 + random.x * 0.3, random.y * 0.9 + range - 0.7);
        result.x -= Near(range - 1.0, 0.36) * 0.75;
        result = mix(result, own, 1.0 - smoothstep(0.88, 1.0, range));
    }
    return result;
}

// How far behind the edge of the gill cover a point lies.
float BehindCover(float at, float bulge)
{
    float off = (vPlace.z - 0.5) / 0.5;
    return vPlace.x - at * (1.0 - bulge * (off * off * 0.75 + abs(off) * 0.25));
}

float GillCover()
{
    float behind = BehindCover(uGill, 0.3);
    float extent = smoothstep(0.12, 0.3, vPlace.z);
    float shadow = behind > 0.0 ? Near(behind, 0.016) * 0.24 : -Near(behind, 0.02) * 0.13;
    float cheek = BehindCover(mix(uEyeAt.x + uEyeAt.z, uGill, 0.52), 0.26);
    float crease = Near(cheek, 0.004) * 0.17 - Near(cheek + 0.006, 0.008) * 0.06;
    return -(Near(behind, 0.0035) * 0.34 + shadow) * extent - crease * smoothstep(0.3, 0.5, vPlace.z);
}

float GillSlits()
{
    const float PITCH = 0.013;
    float off = vPlace.z - (uWinged > 0.0 ? 0.88 : 0.54);
    float place = (uGill - vPlace.x - off * off * 0.14) / PITCH;
    float slit = Near((place - clamp(round(place), 0.0, uSlits - 1.0)) * PITCH, 0.003);
    return -slit * 0.55 * smoothstep(0.0, 0.06, (uWinged > 0.0 ? 0.07 : 0.21) - abs(off));
}

vec3 Jaws(vec3 color, float depth)
{
    float off = (vPlace.z - uMouth.z) * depth;
    float toLips = length(vec2(max(vPlace.x - uMouth.y, 0.0), off));
    color = mix(color, uLipColor.rgb, uLipColor.a * (1.0 - smoothstep(0.006, 0.01, toLips - uLips * 1.5)));

    // The bone of the upper jaw widens towards the corner of the mouth.
    float bone = length(vec2(max(vPlace.x - uMouth.y * 0.97, 0.0), off + 0.002)) - vPlace.x * 0.11 - uLips * 0.5;
    color *= 1.0 + 0.07 * step(bone, 0.0) - Near(bone, 0.003) * 0.2;
    return mix(color, THROAT, Near(toLips, 0.003) * 0.7);
}

vec3 Undermouth(vec3 color, float depth)
{
    float share = (vPlace.x - uMouth.x) / (uMouth.y - uMouth.x);
    float off = (vPlace.z - mix(1.0, uMouth.z, sqrt(saturate(share)))) * depth;
    float opening = uMouth.w * 0.5 * sqrt(saturate(1.0 - share)) + 0.001;
    float inside = (1.0 - smoothstep(0.0, 0.002, abs(off) - opening)) * step(0.0, share) * step(share, 1.0);
    float tooth = uTeeth * abs(fract(vPlace.x / 0.008) * 2.0 - 1.0) - (opening - abs(off));
    return mix(color, mix(THROAT, vec3(1.0), smoothstep(0.0, 0.001, tooth) * step(0.001, uTeeth)), inside);
}

void main()
{
    vec3 color = texture(uPigment, vChart).rgb;
    float depth = vExtra.y * 2.0;
    float trunk = smoothstep(0.0, 0.012, BehindCover(uGill, 0.3));

    vec2 grain = Wander(vPlace.xy * 260.0);
    vec2 relief = grain * vec2(0.03, 0.12);
    if (uScale > 0.0) relief += Scales(vPlace.xy / uScale) * vec2(uRelief * 0.6, 0.4 + uRelief * 0.5) * trunk;

    float lineLevel = mix(0.3, 0.5, smoothstep(0.35, 0.85, vPlace.x));
    float light = relief.x - Near((vPlace.z - lineLevel) * depth, 0.0035) * uLine * trunk;
    light += uSlits > 0.0 ? GillSlits() : GillCover();
    float toEye = distance(vec2(vPlace.x, vExtra.x), uEyeAt.xy) / uEyeAt.z;
    light += (Near(toEye - 1.5, 0.4) * 0.08 - Near(toEye - 1.0, 0.4) * 0.25) * (1.0 - uWinged);
    color = color * (1.0 + light) + max(light, 0.0) * 0.12;

    color = uMouth.x > 0.0 ? Undermouth(color, depth) : Jaws(color, depth);
    fragColor = vec4(color, 0.5 + relief.y * 0.5);
}
#endif
