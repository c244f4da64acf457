// A surface in its own colours. See Material::Unlit.
#include "include/view.glsl"

uniform vec4 uColor;
uniform sampler2D uTexture;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main()
{
    vUv = aUv;
    vColor = aColor * uColor;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
#else
void main()
{
    fragColor = vColor;
#ifdef TEXTURED
    fragColor *= texture(uTexture, vUv);
#endif
}
#endif
