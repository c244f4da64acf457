// A lit, fogged surface. See Material::Standard.
#include "include/lighting.glsl"

uniform vec4 uColor;
uniform float uGloss;
uniform float uMetal;
uniform vec3 uEmission;
uniform sampler2D uTexture;

VARYING vec3 vToEye;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vToEye = uEye - world.xyz;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv;
    vColor = aColor * uColor;
    gl_Position = uViewProjection * world;
}
#else
void main()
{
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    float range = length(vToEye);
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 color = Shade(albedo.rgb, normal, vToEye / range, uGloss, uMetal) + uEmission;
    fragColor = Submerged(vec4(Fogged(color, range), albedo.a), uEye.y - vToEye.y);
}
#endif
