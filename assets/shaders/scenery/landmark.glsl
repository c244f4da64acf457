// Paints a prop into the panorama. Where its alpha is 0 it gives off light.
#include "scenery/distant.glsl"

#ifdef FRAGMENT
void main()
{
    if (vPosition.y < 0.0) discard;
    float wear = 0.85 + 0.3 * texture(uNoise, vPosition.xy / length(vPosition.xz) * 4.0).r;
    fragColor = mix(vec4(vColor.rgb, 1.0), ThroughAir(Lit(vColor.rgb * wear, normalize(vNormal + 0.35 * uToSun), 1.0, 1.2)), vColor.a);
}
#endif
