// The UI's quads, in pixels and with premultiplied colours. A colour without alpha therefore adds its light.
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;

void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main()
{
#ifdef TEXTURED
    oColor = vColor * texture(uTexture, vUv);
#else
    oColor = vColor;
#endif
}
#endif
