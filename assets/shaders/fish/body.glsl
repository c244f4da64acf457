// A swimming fish. The wave starts at the mouth, which therefore stays where the line holds it.
// With COARSE it is lit at its vertices, which is all that shows on a small fish and far cheaper in software.
#include "include/lighting.glsl"

uniform sampler2D uSkin;
uniform vec4 uSwim; // radians of wave on the body, sway, 1 for a ray, z of the mouth
uniform vec3 uPose; // phase, stroke, curl
uniform vec4 uColor;
uniform float uSkinEnd;
uniform float uMetal;
uniform float uSheen;

VARYING vec3 vUvHeight;
VARYING vec3 vTint;
#ifdef COARSE
VARYING vec3 vGleam;
#else
VARYING vec3 vToEye;
VARYING vec3 vNormal;
#endif

// `skin` is 1 on the body and 0 on the fins.
vec3 Light(vec3 albedo, vec3 normal, vec3 toEye, float skin)
{
    float range = length(toEye);
    toEye /= range;
    float wet = skin * uSheen;
    vec3 color = Shade(albedo, normal, toEye, 0.18 + 0.52 * wet, 0.0);

    // Light thrown back from the water keeps the belly pale, and shines through the fins.
    float facing = saturate(dot(normal, toEye));
    vec3 glow = albedo * (0.08 + 0.46 * saturate(0.15 - normal.y)) + (1.0 - skin) * (albedo * 0.16 + 0.05);

    // The wet shoulder mirrors the sky in a long streak; a silver flank shimmers from green to rose below it.
    float streak = saturate(1.0 - abs(normal.y - 0.46) * 6.0) * facing;
    float band = saturate(1.0 - abs(normal.y - 0.2) * 2.8);
    float hollow = saturate(1.0 - abs(normal.y + 0.22) * 3.5);
    vec3 shimmer = mix(vec3(0.55, 0.95, 0.9), vec3(1.0, 0.8, 0.95), saturate(facing * 3.0 - 1.6 - normal.y * 1.5));
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    glow += wet * (streak * streak * 0.34 + rim * 0.25 + (albedo * 0.4 + 0.1) * shimmer * (band * band * uMetal));
    return Fogged(color * (1.0 - skin * uMetal * (0.1 + hollow * hollow * 0.16)) + glow * uSkyColor, range);
}

#ifdef VERTEX
void main()
{
    vec3 position = aPosition;
    vec3 normal = aNormal;
    float behind = max(uSwim.w - position.z, 0.0);
    float angle = uPose.x - behind * uSwim.x;
    float sway = uSwim.y * uPose.y;
    float swing = sway * behind * (0.25 + 0.75 * behind);
    float bend = uPose.z * 0.42;
    float offset = swing * sin(angle) + bend * behind * behind;
    float slope = sway * (0.25 + 1.5 * behind) * sin(angle) - swing * uSwim.x * cos(angle) + 2.0 * bend * behind;

    if (uSwim.z > 0.0) {
        float flap = sway * 5.0 * sin(angle - abs(position.x) * 2.0);
        position.y += flap * position.x * position.x + offset * 0.4;
        normal.x -= normal.y * 2.0 * flap * position.x;
    } else {
        // Each cross-section turns with the spine, and draws forward by what the bend takes of the length.
        vec2 turn = normalize(vec2(1.0, slope));
        position.xz = vec2(offset, position.z + bend * bend * behind * behind * behind * 0.6) + position.x * turn;
        normal.xz = normal.x * turn + normal.z * vec2(-turn.y, turn.x);
    }
    float flutter = aColor.a * sin(uPose.x + aPosition.z * 14.0 + aPosition.y * 9.0);
    position += flutter * vec3(abs(aPosition.x) > 0.02 ? sign(aPosition.x) * 0.05 : 0.1, 0.02, 0.0);

    vec4 world = uModel * vec4(position, 1.0);
    gl_Position = uViewProjection * world;
    normal = normalize(mat3(uModel) * normal);
    vUvHeight = vec3(aUv, world.y);
    vTint = aColor.rgb * uColor.rgb;
#ifdef COARSE
    float skin = step(aUv.y, uSkinEnd);
    vGleam = Light(vec3(0.0), normal, uEye - world.xyz, skin);
    vTint = Light(vTint, normal, uEye - world.xyz, skin) - vGleam;
#else
    vToEye = uEye - world.xyz;
    vNormal = normal;
#endif
}
#else
void main()
{
    vec4 texel = texture(uSkin, vUvHeight.xy);
    float skin = step(vUvHeight.y, uSkinEnd);
    float alpha = max(texel.a, skin);
    if (alpha < 0.1) discard;
#ifdef COARSE
    vec3 color = texel.rgb * vTint + vGleam;
#else
    vec3 tilt = normalize(uModel[2].xyz + uModel[1].xyz * 0.6) * (skin * (texel.a - 0.5) * 0.3);
    vec3 color = Light(texel.rgb * vTint, normalize(vNormal + tilt), vToEye, skin);
#endif
    fragColor = Submerged(vec4(color, alpha * uColor.a), vUvHeight.z);
}
#endif
