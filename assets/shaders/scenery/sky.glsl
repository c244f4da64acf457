// Shows the painted sky on a dome of bearings and elevations. The clouds drift to and fro; the sun stays where it is.
#include "scenery/panorama.glsl"

uniform sampler2D uSky;

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    float drift = sin(uTime * 0.03) * 0.035 * smoothstep(0.08, 0.5, distance(aPosition.xy, uSunAt)) * cos(aPosition.x * 0.5);
    vUv = vec2(ColumnOf(aPosition.x + drift), SkyRowOf(aPosition.y));
    gl_Position = Unclipped(Direction(aPosition.x, aPosition.y));
}
#else
void main()
{
    fragColor = texture(uSky, vUv);
}
#endif
