// Shows the painted land on a band of bearings and slopes.
#include "scenery/panorama.glsl"

uniform sampler2D uLand;

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vUv = vec2(ColumnOf(aPosition.x), RowOf(aPosition.y));
    gl_Position = Unclipped(vec3(sin(aPosition.x), aPosition.y, cos(aPosition.x)));
}
#else
void main()
{
    fragColor = texture(uLand, vUv);
}
#endif
