// The vertex stage of a pass that covers its target. vUv runs from (0, 0) at the bottom left to (1, 1).
#include "include/view.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
