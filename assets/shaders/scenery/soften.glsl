// Filters a larger picture down to a band of the land's rows in the target, on a unit square.
#include "include/view.glsl"

uniform sampler2D uTexture;
uniform vec2 uBand;  // its bottom and top, as shares of the land's height
uniform vec2 uDrawn; // the same for what the picture shows, which is a little more
uniform vec3 uLand;  // where the land's rows begin in the target and how many of its rows they take, and their count

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vUv = vec2(aUv.x, mix(uBand.x, uBand.y, aUv.y));
    gl_Position = vec4(vUv.x * 2.0 - 1.0, (uLand.x + vUv.y * uLand.y) * 2.0 - 1.0, 0.0, 1.0);
}
#else
vec4 Read(vec2 uv)
{
    return texture(uTexture, vec2(uv.x, (uv.y - uDrawn.x) / (uDrawn.y - uDrawn.x)));
}

void main()
{
    vec2 reach = vec2(0.25 / uTargetSize.x, 0.3 / uLand.z);
    fragColor = 0.5 * (Read(vUv + reach) + Read(vUv - reach));
}
#endif
