// A swimming fish. The wave starts at the mouth, which therefore stays where the line holds it.
#include "include/lighting.glsl"

uniform sampler2D uSkin;
uniform vec4 uSwim; // radians of wave on the body, sway, 1 for a ray, z of the mouth
uniform vec3 uPose; // phase, stroke, curl
uniform vec4 uColor;
uniform float uSkinEnd;
uniform float uMetal;

VARYING vec3 vToEye;
VARYING vec3 vNormal;
VARYING vec3 vForward;
VARYING vec2 vUv;
VARYING vec3 vTint;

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
    vToEye = uEye - world.xyz;
    vNormal = normalize(mat3(uModel) * normal);
    vForward = normalize(uModel[2].xyz + uModel[1].xyz * 0.6);
    vUv = aUv;
    vTint = aColor.rgb * uColor.rgb;
    gl_Position = uViewProjection * world;
}
#else
void main()
{
    vec4 texel = texture(uSkin, vUv);
    float skin = step(vUv.y, uSkinEnd);
    float alpha = max(texel.a, skin);
    if (alpha < 0.1) discard;

    float range = length(vToEye);
    vec3 toEye = vToEye / range;
    vec3 normal = normalize(vNormal + vForward * (skin * (texel.a - 0.5) * 0.3));
    vec3 albedo = texel.rgb * vTint;
    vec3 color = Shade(albedo, normal, toEye, 0.35 + 0.35 * skin, 0.0);

    // Light thrown back from the water keeps the belly pale, and the flank shimmers from rose to green as it turns.
    float facing = saturate(dot(normal, toEye));
    color += albedo * uSkyColor * (0.1 + 0.3 * saturate(-normal.y));
    float band = saturate(1.0 - abs(normal.y - 0.25) * 2.6);
    vec3 shimmer = mix(vec3(0.5, 0.95, 0.9), vec3(1.0, 0.8, 0.95), saturate(facing * 3.0 - 1.6 - normal.y * 1.5));
    float hollow = saturate(1.0 - abs(normal.y + 0.28) * 3.0);
    color += skin * uMetal * ((albedo * 0.5 + 0.12) * shimmer * uSkyColor * (band * band) - color * (0.1 + hollow * hollow * 0.2));
    fragColor = Submerged(vec4(Fogged(color, range), alpha * uColor.a), uEye.y - vToEye.y);
}
#endif
