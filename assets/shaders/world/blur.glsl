// Blurs a small copy of the screen, evenly or (RADIAL) towards its middle.
#include "include/screen.glsl"

uniform sampler2D uTexture;
uniform float uStrength;

#ifdef FRAGMENT
const float TAPS = 8.0;

void main()
{
    fragColor = vec4(0.0);
    for (float i = 0.0; i < TAPS; ++i) {
#ifdef RADIAL
        vec2 offset = (0.5 - vUv) * 0.09 * i / TAPS;
#else
        vec2 offset = vec2(cos(i * 2.4), sin(i * 2.4)) * sqrt(i + 0.5) / uTargetSize;
#endif
        fragColor += texture(uTexture, vUv + offset * uStrength) / TAPS;
    }
}
#endif
