// Shows the narrow picture of the water, on strips across the screen from its bottom up to the horizon. The sky is
// drawn after it and covers whatever lies above the horizon.
#include "include/view.glsl"
#include "scenery/narrow.glsl"

uniform sampler2D uTexture;
uniform float uTop;    // the height on the screen up to which the strips reach
uniform mat4 uTurn;    // takes a point on the screen to where the picture's view saw the same direction
uniform float uStrips; // across the stretch where the picture's rows thin out

VARYING vec2 vAt;

#ifdef VERTEX
void main()
{
    // The rungs of the ladder: the screen's bottom, those of the stretch, and the top. Where the rows do not thin out,
    // the picture's rows follow the screen's linearly, so one strip below the stretch and one above it are exact.
    float rung = aPosition.y;
    float height = rung < 0.5 ? -1.0 : rung > uStrips + 1.5 ? uTop
        : clamp(uNarrowRows.x - uNarrowRows.y * (1.0 - (rung - 1.0) / uStrips), -1.0, uTop);
    vec3 turned = mat3(uTurn) * vec3(aPosition.x, height, 1.0);
    vec2 seen = turned.xy / turned.z;
    vAt = vec2(seen.x / uNarrowWidth, NarrowRow(seen.y)) * 0.5 + 0.5;
    // A turn takes the screen to the picture projectively, and so does interpolating by the turned point's depth.
    gl_Position = vec4(aPosition.x, height, 0.0, 1.0) / turned.z;
}
#else
void main()
{
    fragColor = texture(uTexture, vAt);
}
#endif
