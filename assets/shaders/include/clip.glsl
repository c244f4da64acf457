// The vertex stage of a mesh given in clip space, whose vertices' alpha comes out as vOpacity. vUv runs from (0, 0) at
// the target's bottom left to (1, 1).
VARYING vec2 vUv;
VARYING float vOpacity;

#ifdef VERTEX
void main()
{
    vUv = aPosition.xy * 0.5 + 0.5;
    vOpacity = aColor.a;
    gl_Position = vec4(aPosition, 1.0);
}
#endif
