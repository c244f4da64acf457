// Copies the sky into the texture that the water reflects.
#include "include/screen.glsl"
#include "scenery/panorama.glsl"

uniform sampler2D uSky;
uniform float uSkyBottom; // the slope of the lowest texels above the horizon; the sky's texture is clear below them

#ifdef FRAGMENT
void main()
{
    fragColor = texture(uSky, vec2(vUv.x, SkyRowOf(atan(max(mix(uSlopes.x, uSlopes.y, vUv.y), uSkyBottom)))));
}
#endif
