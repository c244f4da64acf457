// The camera's effects that meet over the edges of the picture, laid over in one pass and in this order: the STREAKED
// picture, the TINTED edges, and a FLASHED white. A mesh in clip space gives the edges' strength as its alpha. The
// colour that comes out is premultiplied.
#include "include/view.glsl"

uniform vec4 uStreaks; // the streaked picture's tint and opacity
uniform vec4 uTint;
uniform vec4 uFlash;
uniform sampler2D uTexture;

#include "include/clip.glsl"

#ifdef FRAGMENT
void main()
{
    vec4 color = vec4(0.0);
#ifdef STREAKED
    float streaks = uStreaks.a * vOpacity;
    color = vec4(uStreaks.rgb * texture(uTexture, vUv).rgb * streaks, streaks);
#endif
#ifdef TINTED
    color = mix(color, vec4(uTint.rgb, 1.0), uTint.a * vOpacity);
#endif
#ifdef FLASHED
    color = mix(color, vec4(uFlash.rgb, 1.0), uFlash.a);
#endif
    fragColor = color;
}
#endif
