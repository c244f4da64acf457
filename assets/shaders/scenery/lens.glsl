// Wet drops over the whole picture, on a quad. A drop shows the world upside down: sky below and water above.
#include "include/view.glsl"

uniform sampler2D _Normal, _CutoutReferenceTexture;
uniform float _Refraction, _Transparency;

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vUv = aUv;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main()
{
    float drop = smoothstep(0.47, 0.58, texture(_CutoutReferenceTexture, vUv).r);
    vec2 slope = texture(_Normal, vUv).rg * 3.3 - 1.65;
    float sparkle = saturate(1.4 - distance(slope, vec2(-0.3, 0.4)) * 4.0);
    vec3 color = mix(uWater.rgb * 0.6, uSkyColor * 1.4, saturate(0.5 - slope.y * 0.7)) + sparkle;
    fragColor = vec4(color, drop * _Refraction * (0.5 + dot(slope, slope) + sparkle) + _Transparency);
}
#endif
