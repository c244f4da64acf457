// Blurs a reflection, mostly upwards, as much as the waves would.
#include "include/screen.glsl"

uniform sampler2D uTexture;
uniform float uWaves;

#ifdef FRAGMENT
void main()
{
    vec2 reach = vec2(0.0016, 0.05) * uWaves * (0.25 + min(vUv.y * 5.0, 1.0) * 0.75);
    fragColor = vec4(0.0);
    for (float i = 0.0; i < 12.0; ++i) fragColor += texture(uTexture, vUv + vec2(sin(i * 2.4), i / 5.5 - 1.0) * reach) / 12.0;
}
#endif
