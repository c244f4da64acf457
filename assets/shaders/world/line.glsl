// A ribbon of uWidth pixels with soft edges. The normal is the way that the line runs, and uv.x the side.
#include "include/view.glsl"

uniform vec4 uColor;
uniform float uWidth;

VARYING vec3 vAcross; // pixels from the middle times w, w, and the height in the world

#ifdef VERTEX
void main()
{
    vec4 here = uViewProjection * vec4(aPosition, 1.0);
    vec4 onward = uViewProjection * vec4(aNormal, 0.0);
    vec2 heading = (onward.xy * here.w - here.xy * onward.w) * uTargetSize;
    vec2 side = vec2(-heading.y, heading.x) / max(length(heading), 1e-6);
    float pixels = aUv.x * (uWidth * 0.5 + 0.5);
    vAcross = vec3(pixels * here.w, here.w, aPosition.y);
    gl_Position = here + vec4(side * pixels * 2.0 / uTargetSize * here.w, 0.0, 0.0);
}
#else
void main()
{
    float cover = saturate(uWidth * 0.5 + 0.5 - abs(vAcross.x / vAcross.y));
    fragColor = Submerged(vec4(uColor.rgb, uColor.a * cover), vAcross.z);
}
#endif
