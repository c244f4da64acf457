// A still picture of what a camera saw, with its depth, laid over the whole target: see Camera::keepsStill.
#include "include/view.glsl"
#include "include/clip.glsl"

uniform sampler2D uColor;
uniform sampler2D uDepth;

#ifdef FRAGMENT
void main()
{
    fragColor = texture(uColor, vUv);
    gl_FragDepth = texture(uDepth, vUv).r;
}
#endif
