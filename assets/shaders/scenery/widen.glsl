// Shows a narrower picture of the water on the dome below the horizon.
#include "scenery/panorama.glsl"

uniform sampler2D uTexture;

#ifdef VERTEX
void main()
{
    gl_Position = Unclipped(Direction(aPosition.x, -aPosition.y));
}
#else
void main()
{
    fragColor = texture(uTexture, gl_FragCoord.xy / uTargetSize);
}
#endif
