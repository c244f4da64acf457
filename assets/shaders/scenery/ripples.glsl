// A tile of water: its slope in red and green, its crests in blue, and a net of focused light in alpha.
#include "include/screen.glsl"
#include "include/hash.glsl"

#ifdef FRAGMENT
void main()
{
    vec2 uv = vUv;
    vec2 slope = vec2(0.0);
    float height = 0.0;
    float net = 0.0;
    for (float i = 0.0; i < 56.0; ++i) {
        vec2 chance = Hash(vec2(i, 7.0));
        float frequency = 2.6 * exp(i * 0.047);
        float heading = (fract(i * 0.618) - 0.5) * 2.3;
        vec2 wave = round(vec2(sin(heading), cos(heading)) * frequency);
        float phase = 2.0 * PI * (dot(wave, uv) + chance.y);
        float crest = exp(sin(phase) - 1.0);
        vec2 tilt = normalize(wave) * crest * cos(phase);
        slope += tilt * pow(frequency, -0.3);
        height += (crest - 0.466) * pow(frequency, -0.45);
        if (i > 10.0 && i < 34.0) net += sin(phase);
        uv -= tilt * 0.035 / frequency;
    }
    fragColor = vec4(0.5 + slope * 0.2, 0.5 + height * 0.17, exp(-abs(net) * 0.55));
}
#endif
