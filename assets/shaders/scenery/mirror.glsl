// Copies the sky into the texture that the water reflects.
#include "include/screen.glsl"
#include "scenery/panorama.glsl"

uniform sampler2D uSky;

#ifdef FRAGMENT
void main()
{
    fragColor = texture(uSky, vec2(vUv.x, SkyRowOf(atan(mix(uSlopes.x, uSlopes.y, vUv.y)))));
}
#endif
