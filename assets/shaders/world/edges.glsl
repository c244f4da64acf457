// The camera's effects that meet over the edges of the picture, laid over in one pass and in this order: the STREAKED
// picture, the TINTED edges, and a FLASHED white. A mesh in clip space gives the edges' strength as its alpha. The
// colour that comes out is premultiplied.
#include "include/view.glsl"

uniform vec4 uStreaks; // the streaked picture's tint and opacity
uniform vec4 uTint;
uniform vec4 uFlash;
uniform sampler2D uTexture;

VARYING vec2 vUv;
VARYING float vEdge;

#ifdef VERTEX
void main()
{
    vUv = aPosition.xy * 0.5 + 0.5;
    vEdge = aColor.a;
    gl_Position = vec4(aPosition, 1.0);
}
#else
void main()
{
    vec4 color = vec4(0.0);
#ifdef STREAKED
    float streaks = uStreaks.a * vEdge;
    color = vec4(uStreaks.rgb * texture(uTexture, vUv).rgb * streaks, streaks);
#endif
#ifdef TINTED
    color = mix(color, vec4(uTint.rgb, 1.0), uTint.a * vEdge);
#endif
#ifdef FLASHED
    color = mix(color, vec4(uFlash.rgb, 1.0), uFlash.a);
#endif
    fragColor = color;
}
#endif
