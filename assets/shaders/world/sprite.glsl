// A tinted picture in the fog. See SpriteRenderer.
#include "include/lighting.glsl"

uniform vec4 uColor;
uniform sampler2D uTexture;

VARYING vec3 vUvAndRange;

#ifdef VERTEX
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUvAndRange = vec3(aUv.x, 1.0 - aUv.y, distance(world.xyz, uEye));
    gl_Position = uViewProjection * world;
}
#else
void main()
{
    vec4 color = texture(uTexture, vUvAndRange.xy) * uColor;
    fragColor = vec4(Fogged(color.rgb, vUvAndRange.z), color.a);
}
#endif
