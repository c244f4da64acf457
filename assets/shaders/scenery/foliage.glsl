// Cuts plants out of cards. The normal holds the kind of card, a number that varies it, and the plant's apparent size;
// the colour's alpha is the sunlight that reaches the plant.
#include "scenery/distant.glsl"

#ifdef FRAGMENT
const int PUFF = 0, SPIRE = 1, FROND = 2;

void main()
{
    int card = int(vNormal.x + 0.5);
    vec4 leaves = texture(uNoise, vUv * min(0.05 + vNormal.z * 0.02, 0.13) + vNormal.y * vec2(7.0, 13.0));
    vec3 normal = vec3(vUv.x, 0.35, -0.6);
    float inside = 1.0;
    float openness = 1.0;
    if (card == PUFF) {
        inside = 0.8 - length(vUv) + (leaves.g - 0.66) * 0.6 + (leaves.b - 0.5) * 0.45;
        normal = vec3(vUv + vec2(0.0, 0.3) + (leaves.ba - 0.5) * 1.3, -0.55);
        openness = saturate(0.55 + vUv.y * 0.45 + (leaves.g - 0.66) * 1.6);
    } else if (card == SPIRE) {
        float down = 0.5 - 0.5 * vUv.y;
        float tier = fract(down * 8.0 - abs(vUv.x) * 0.9 + vNormal.y + leaves.r * 0.8);
        inside = down * (0.6 + 0.4 * tier) + (leaves.b - 0.5) * 0.3 * min(down * 4.0, 1.0) - abs(vUv.x);
        normal.x /= down + 0.1;
        openness = saturate(0.45 + 0.6 * tier - 0.45 * down);
    } else if (card == FROND) {
        inside = sqrt(saturate(4.0 * vUv.y * (1.0 - vUv.y))) * (0.5 + 0.6 * fract(vUv.y * 9.0 - abs(vUv.x) + vNormal.y)) - abs(vUv.x);
        normal = vec3(vUv.x * 0.4, 0.8, -0.4);
    } else {
        openness = 0.3 + leaves.b;
    }
    if (inside < 0.0 || vPosition.y < 0.0) discard;
    fragColor = ThroughAir(Lit(vColor.rgb, normalize(normal), vColor.a * (0.4 + 0.6 * openness), openness));
}
#endif
