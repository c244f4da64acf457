// Shows the narrow picture of the water, on strips across the screen from its bottom up to the horizon. The sky is
// drawn after it and covers whatever lies above the horizon.
#include "include/view.glsl"
#include "scenery/narrow.glsl"

uniform sampler2D uTexture;
uniform float uTop; // the height on the screen up to which the strips reach
uniform mat4 uTurn; // takes a point on the screen to where the picture's view saw the same direction


VARYING vec2 vAt;

#ifdef VERTEX
void main()
{
    float height = mix(-1.0, uTop, aPosition.y);
    vec3 turned = mat3(uTurn) * vec3(aPosition.x, height, 1.0);
    vec2 seen = turned.xy / turned.z;
    vAt = vec2(seen.x / uNarrowWidth, NarrowRow(seen.y)) * 0.5 + 0.5;
    gl_Position = vec4(aPosition.x, height, 0.0, 1.0);
}
#else
void main()
{
    fragColor = texture(uTexture, vAt);
}
#endif
