// Filters a larger picture down to the target.
#include "include/screen.glsl"

uniform sampler2D uTexture;

#ifdef FRAGMENT
void main()
{
    vec2 reach = vec2(0.25, 0.3) / uTargetSize;
    fragColor = 0.5 * (texture(uTexture, vUv + reach) + texture(uTexture, vUv - reach));
}
#endif
