// A colour, or a picture of the screen, laid over the WHOLE target or over a mesh given in clip space.
#include "include/view.glsl"

#ifdef WHOLE
#include "include/screen.glsl"
const float vOpacity = 1.0;
#else
#include "include/clip.glsl"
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
