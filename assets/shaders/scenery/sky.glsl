// Shows the painted sky, with the land in it, on a dome round the eye: rows of slopes up to the top of the land's
// rows, where the texture's rows follow the slope and a view reads them exactly, and rows of elevations above.
#include "scenery/panorama.glsl"

uniform sampler2D uSky;
uniform float uSkyBottom; // the slope of the lowest texels above the horizon

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    // The dome's rows count up from the horizon to the top of the land's rows, then on to the top of the sky.
    float rise = aPosition.y;
    vec3 direction;
    if (rise <= 1.0) {
        float slope = mix(uSkyBottom, uSkyRows.z, rise);
        vUv = vec2(ColumnOf(aPosition.x), SkyRowOfSlope(slope));
        direction = vec3(sin(aPosition.x), slope, cos(aPosition.x));
    } else {
        float row = mix(uSkyRows.x, 1.0, rise - 1.0);
        vUv = vec2(ColumnOf(aPosition.x), row);
        direction = Direction(aPosition.x, ElevationOf(row));
    }
    gl_Position = Unclipped(direction);
}
#else
void main()
{
    fragColor = texture(uSky, vUv);
}
#endif
