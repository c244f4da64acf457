// A colour, or a picture of the screen, laid over the WHOLE target or over a mesh given in clip space.
#include "include/view.glsl"

#ifdef WHOLE
#include "include/screen.glsl"
const float vOpacity = 1.0;
#else
VARYING vec2 vUv;
VARYING float vOpacity;
#ifdef VERTEX
void main()
{
    vUv = aPosition.xy * 0.5 + 0.5;
    vOpacity = aColor.a;
    gl_Position = vec4(aPosition, 1.0);
}
#endif
#endif

uniform vec4 uColor;
uniform sampler2D uTexture;

#ifdef FRAGMENT
void main()
{
    fragColor = vec4(uColor.rgb, uColor.a * vOpacity);
#ifdef TEXTURED
    fragColor.rgb *= texture(uTexture, vUv).rgb;
#endif
}
#endif
