// A lit, fogged surface. See Material::Standard.
//
// With VERTEX_LIT the light is worked out at the vertices. For a small model of fine triangles, a few pixels each, it
// looks the same, and a software renderer, which shades at least a block of sixteen pixels for every triangle, pays
// far less.
#include "include/lighting.glsl"

uniform vec4 uColor;
uniform float uGloss;
uniform float uMetal;
uniform vec3 uEmission;
uniform sampler2D uTexture;

VARYING vec2 vUv;
#ifdef VERTEX_LIT
VARYING vec4 vLit;
#else
VARYING vec3 vToEye;
VARYING vec3 vNormal;
VARYING vec4 vColor;
#endif

// What the eye sees of a surface of that colour, facing that way, that far off in that direction.
vec4 Seen(vec4 albedo, vec3 normal, vec3 toEye)
{
    float range = length(toEye);
    vec3 color = Shade(albedo.rgb, normal, toEye / range, uGloss, uMetal) + uEmission;
    return Submerged(vec4(Fogged(color, range), albedo.a), uEye.y - toEye.y);
}

#ifdef VERTEX
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = aUv;
#ifdef VERTEX_LIT
    vLit = Seen(aColor * uColor, normalize(mat3(uModel) * aNormal), uEye - world.xyz);
#else
    vToEye = uEye - world.xyz;
    vNormal = mat3(uModel) * aNormal;
    vColor = aColor * uColor;
#endif
    gl_Position = uViewProjection * world;
}
#else
void main()
{
#ifdef VERTEX_LIT
    fragColor = vLit;
#ifdef TEXTURED
    fragColor *= texture(uTexture, vUv);
#endif
#else
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    fragColor = Seen(albedo, normalize(gl_FrontFacing ? vNormal : -vNormal), vToEye);
#endif
}
#endif
